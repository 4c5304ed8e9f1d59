# shellcheck shell=bash
# What the sound's CPU benchmarks (sound-cpu.sh, wine-sound-cpu.sh) share.
#   start_null_sink WORK
# starts PulseAudio with a null sink of its own in the folder WORK, in the background (its
# process in $server), and points the programs started after it at it.
#   sound_ratios RUNS UNIT OFF_ARGUMENT ON_ARGUMENT
# needs one_run ARGUMENT from the benchmark: one run with the sound as ARGUMENT says, printing
# "CPU SERVER_CPU". It runs the two in turn RUNS times and prints each run's figures in UNIT,
# then the medians and the median of the runs' ratios.
start_null_sink() {
  local work=$1
  export PULSE_RUNTIME_PATH="$work/pulse" PULSE_STATE_PATH="$work/pulse-state" \
    PULSE_SERVER="unix:$work/pulse/native"
  mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    -L "module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
    -L "module-null-sink sink_name=velmora_bench rate=48000 channels=1" \
    --log-target=file:"$work/pulse.log" &
  server=$!
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

sound_ratios() {
  local runs=$1 unit=$2 off_argument=$3 on_argument=$4
  local off=() on=() ratios=() run without with server_with ratio
  for run in $(seq "$runs"); do
    read -r without _ < <(one_run "$off_argument")
    read -r with server_with < <(one_run "$on_argument")
    [ -n "$without" ] && [ -n "$with" ] || { echo "FAIL: run $run gave no CPU figure" >&2; exit 1; }
    ratio=$(awk -v a="$with" -v b="$without" 'BEGIN { printf "%.2f", a / b }')
    printf 'run %d: sound off %s ms, on %s ms %s, ratio %s (sound server %s ms/s)\n' \
      "$run" "$without" "$with" "$unit" "$ratio" "$server_with"
    off+=("$without") on+=("$with") ratios+=("$ratio")
  done
  printf 'median: sound off %s ms, on %s ms %s; ratio %s (median of the runs)\n' \
    "$(printf '%s\n' "${off[@]}" | median)" "$(printf '%s\n' "${on[@]}" | median)" "$unit" \
    "$(printf '%s\n' "${ratios[@]}" | median)"
}
