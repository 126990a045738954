# Sourced by lab.sh and fuzz/run_fuzzer.sh, from the source root.
#
# configure_build_folder DIR [-DNAME=VALUE…]: makes DIR a Ninja RelWithDebInfo build
# with the options. A folder that has its build files and whose cache already holds
# every option is left as it is; any other is configured afresh, so that an old folder
# of another configuration is never built as it stands.
configure_build_folder() {
  local dir=$1
  shift
  local options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "$@")
  if [ -f "$dir/build.ninja" ] && cache_holds "$dir/CMakeCache.txt" "${options[@]}"; then
    return 0
  fi
  cmake --fresh -S . -B "$dir" -G Ninja "${options[@]}"
}

# cache_holds CACHE -DNAME[:TYPE]=VALUE…: true when the cache gives every NAME its VALUE.
cache_holds() {
  local cache=$1 option name value
  shift
  for option in "$@"; do
    option=${option#-D}
    name=${option%%=*}
    name=${name%%:*}
    value=${option#*=}
    awk -v name="$name" -v value="$value" '
      index($0, name ":") == 1 {
        found = 1
        held = substr($0, index($0, "=") + 1)
      }
      END { exit !(found && held == value) }' "$cache" || return 1
  done
}
