#!/usr/bin/env bash
# Boots the machine's own Linux kernel in qemu with a small initramfs
# (busybox, the HID modules, the guest test program) and passes only when the
# guest program reports success on the serial console.
#
#   run-vm-test.sh GUEST_PROGRAM [SERIAL_LOG]
#
# Exit 77 (skip) only when qemu or a kernel image with the uhid module is
# missing; everything else that goes wrong is a failure.
set -euo pipefail

guest=${1:?usage: run-vm-test.sh GUEST_PROGRAM [SERIAL_LOG]}
log=${2:-$(pwd)/kernel-hid-serial.log}
timeout_s=${ACCELMON_VM_TIMEOUT:-240}
skip=77
# modinfo lives in sbin, which a user's PATH may lack.
export PATH=$PATH:/usr/sbin:/sbin

qemu=$(command -v qemu-system-x86_64 || true)
if [ -z "$qemu" ]; then
    echo "SKIP: qemu-system-x86_64 not found (Debian package qemu-system-x86)"
    exit $skip
fi

if ! ls /boot/vmlinuz-* >/dev/null 2>&1; then
    echo "SKIP: no kernel image /boot/vmlinuz-* (Debian package linux-image-amd64)"
    exit $skip
fi
for tool in busybox cpio gzip modinfo; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool not found"; exit 1; }
done

# The newest kernel image whose module tree has uhid; the version in the
# image's file name names its /lib/modules directory.
kernel_version() {
    local image ver
    for image in $(ls -1 /boot/vmlinuz-* 2>/dev/null | sort -rV); do
        ver=${image#/boot/vmlinuz-}
        [ -r "$image" ] || continue
        modinfo -k "$ver" -n uhid >/dev/null 2>&1 && { echo "$ver"; return; }
    done
}
ver=${ACCELMON_VM_KERNEL:-$(kernel_version)}
if [ -z "$ver" ]; then
    echo "SKIP: no readable /boot/vmlinuz-* with a matching /lib/modules/<version> holding uhid (Debian package linux-image-amd64)"
    exit $skip
fi
kernel=/boot/vmlinuz-$ver

busybox_bin=$(command -v busybox)
if ldd "$busybox_bin" >/dev/null 2>&1; then
    echo "FAIL: $busybox_bin is not static (Debian package busybox-static)"
    exit 1
fi
[ -x "$guest" ] || { echo "FAIL: guest program $guest missing"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kernel-hid-vm.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir -p "$root"/{bin,dev,proc,sys,tmp,guest,modules}
cp "$busybox_bin" "$root/bin/busybox"
cp "$(dirname "$0")/guest-init.sh" "$root/init"
chmod 755 "$root/init"

# The modules and what they depend on, dependencies first. hidraw is built
# into hid in Debian's kernel; a kernel that builds one of these in has no
# module file for it (modinfo names it "(builtin)"), which is fine.
declare -A seen=()
add_module() {
    local name=$1 file dep
    [ -n "${seen[$name]:-}" ] && return
    seen[$name]=1
    file=$(modinfo -k "$ver" -n "$name" 2>/dev/null) || { echo "FAIL: module $name not found for $ver"; exit 1; }
    for dep in $(modinfo -k "$ver" -F depends "$name" | tr ',' ' '); do
        add_module "$dep"
    done
    case $file in
        /*.ko) cp "$file" "$root/modules/$name.ko" ;;
        /*.ko.xz) xz -dc "$file" >"$root/modules/$name.ko" ;;
        /*.ko.zst) zstd -qdc "$file" >"$root/modules/$name.ko" ;;
        /*.ko.gz) gzip -dc "$file" >"$root/modules/$name.ko" ;;
        *) return ;;  # built in
    esac
    echo "$name.ko ${params[$name]:-}" >>"$root/modules/modules.order"
}
# The kernel keeps the remote's ids for its own Wii Remote driver and would
# not let hid-generic bind it; that driver talks to the remote on its own
# (LEDs, status requests), which the test must not see. With this hid-generic
# binds every device and the only reports are the program's.
declare -A params=([hid]=ignore_special_drivers=1)
touch "$root/modules/modules.order"
for m in hid uhid hid-generic; do add_module "$m"; done

# The guest program, and its shared libraries when it has any.
cp "$guest" "$root/guest/kernel_hid_guest"
if ldd "$guest" >/dev/null 2>&1; then
    for lib in $(ldd "$guest" | grep -o '/[^ ]*'); do
        mkdir -p "$root$(dirname "$lib")"
        cp -L "$lib" "$root$lib"
    done
fi

(cd "$root" && find . | cpio -o -H newc --quiet | gzip -1) >"$work/initrd.gz"

# Emulation (TCG) by default: the guest is small enough to run its course in
# about ten seconds, and a /dev/kvm that opens is no proof that it runs guests
# (in some sandboxes it hangs them). ACCELMON_VM_ACCEL=kvm asks for kvm, with
# emulation as the fallback where kvm cannot start.
case ${ACCELMON_VM_ACCEL:-tcg} in
    kvm) accel=(-accel kvm -accel tcg) ;;
    *) accel=(-accel tcg) ;;
esac
echo "Booting $kernel in qemu (timeout ${timeout_s}s), serial log: $log"
start=$(date +%s)
set +e
timeout --kill-after=10 "$timeout_s" "$qemu" \
    "${accel[@]}" -m 512 -smp 1 -nic none \
    -kernel "$kernel" -initrd "$work/initrd.gz" \
    -append 'console=ttyS0 quiet loglevel=1 panic=-1' \
    -nographic -no-reboot -monitor none </dev/null >"$log" 2>&1
qemu_rc=$?
set -e
echo "qemu ended with $qemu_rc after $(( $(date +%s) - start ))s"
tr -d '\r' <"$log" | sed -n '/^ok \|^FAIL\|^kernel-hid/p'

summary=$(tr -d '\r' <"$log" | grep -E '^kernel-hid: [0-9]+ passed, [0-9]+ failed$' | tail -n 1 || true)
exit_line=$(tr -d '\r' <"$log" | grep -E '^kernel-hid-exit: [0-9]+$' | tail -n 1 || true)
if [ "$qemu_rc" -eq 124 ]; then
    echo "FAIL: the VM did not power off within ${timeout_s}s"; tail -n 30 "$log"; exit 1
fi
if [ -z "$summary" ]; then
    echo "FAIL: the guest printed no summary"; tail -n 30 "$log"; exit 1
fi
if ! [[ $summary =~ ^kernel-hid:\ [1-9][0-9]*\ passed,\ 0\ failed$ ]] || [ "$exit_line" != "kernel-hid-exit: 0" ]; then
    echo "FAIL: $summary ($exit_line)"; exit 1
fi
echo "PASS: $summary"
