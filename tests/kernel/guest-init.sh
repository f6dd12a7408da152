#!/bin/busybox sh
# /init of the test VM: mount the kernel's file systems, load the HID
# modules, run the guest test program and power off.
/bin/busybox --install -s /bin
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mount -t tmpfs tmpfs /tmp
# modules.order lists them dependencies first, each with its parameters.
while read -r module params; do
    insmod "/modules/$module" $params || echo "kernel-hid-init: insmod $module failed"
done < /modules/modules.order
cd /tmp
# A line of its own: the firmware leaves terminal codes before it.
echo
/guest/kernel_hid_guest
status=$?
if [ $status -ne 0 ]; then
    echo "kernel-hid-init: the kernel's last messages:"
    dmesg | tail -n 40
fi
echo "kernel-hid-exit: $status"
poweroff -f
