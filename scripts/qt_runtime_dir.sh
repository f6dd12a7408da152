# Sourced by the scripts that start Qt programs. Qt wants a private runtime
# directory ($XDG_RUNTIME_DIR) and CI machines may have none: where it is
# unset, this makes one for the run (mktemp -d gives it mode 700, as Qt
# asks) and removes it when the sourcing script exits.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  accelmon_runtime_dir="$(mktemp -d)"
  trap 'rm -rf -- "$accelmon_runtime_dir"' EXIT
  export XDG_RUNTIME_DIR="$accelmon_runtime_dir"
fi
