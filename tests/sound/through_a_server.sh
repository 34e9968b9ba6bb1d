#!/usr/bin/env bash
# A TP310 note through a real sound server: a private PulseAudio with a null sink, whose
# recorded output must hold audible samples, before the server restarts and after.
# Exit 77 (skipped) where no server can start.
# Usage: through_a_server.sh PLAY_SOUND NOTE.wav WORK_DIR
set -u
play=$1
note=$2
work=$3
skip() {
    echo "skipped: $*"
    exit 77
}
for tool in pulseaudio pactl parec python3; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
rm -rf "$work" && mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
# Everything the server and its clients keep goes in the work folder, never in the user's own.
export HOME=$work XDG_RUNTIME_DIR=$work/runtime PULSE_RUNTIME_PATH=$work/runtime/pulse
export PULSE_SERVER=unix:$work/runtime/pulse/native
server=
recorder=
trap 'kill "$recorder" "$server" 2>/dev/null; wait 2>/dev/null' EXIT

start_server() {
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$work/server.log" \
        --load="module-native-protocol-unix socket=$work/runtime/pulse/native" \
        --load="module-null-sink sink_name=paillasse_test rate=48000 channels=2" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        kill -0 "$server" 2>/dev/null || skip "the sound server did not start ($(tail -n 1 "$work/server.log" 2>/dev/null))"
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || skip "the sound server did not answer"
    pactl set-default-sink paillasse_test
}

stop_server() {
    kill "$server"
    wait "$server" 2>/dev/null
}

# A short recording latency also keeps the null sink's short, so that it takes a note at once.
record() {
    parec -d paillasse_test.monitor --format=s16le --channels=1 --rate=48000 --raw --latency-msec=20 >"$1" &
    recorder=$!
    for _ in $(seq 100); do
        [ -s "$1" ] && break
        sleep 0.05
    done
}

stop_recording() {
    kill -INT "$recorder"
    wait "$recorder" 2>/dev/null
}

# RMS of the loudest tenth of a second in a recording.
loudness() {
    python3 - "$1" <<'PY'
import math, struct, sys
data = open(sys.argv[1], "rb").read()
samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
window = 4800
print(round(max((math.sqrt(sum(s * s for s in samples[i:i + window]) / window)
                 for i in range(0, max(1, len(samples) - window), window)), default=0)))
PY
}

# The player plays the note once a second, six times; the server goes away after the second
# note and comes back before the fourth.
start_server
record "$work/before.raw"
"$play" "$note" 6 >"$work/plays.txt" &
player=$!
sleep 2.5
stop_recording
stop_server
sleep 0.8
start_server
record "$work/after.raw"
wait "$player"
sleep 0.5
stop_recording

status=0
before=$(loudness "$work/before.raw")
after=$(loudness "$work/after.raw")
echo "plays: $(tr '\n' ' ' <"$work/plays.txt"); loudest RMS before the restart $before, after $after"
[ "$(head -n 1 "$work/plays.txt")" = played ] || { echo "FAIL: the first note found no output"; status=1; }
[ "$before" -gt 1000 ] || { echo "FAIL: nothing audible reached the server"; status=1; }
[ "$(tail -n 1 "$work/plays.txt")" = played ] || { echo "FAIL: the last note found no output"; status=1; }
[ "$after" -gt 1000 ] || { echo "FAIL: after the server restarted, nothing audible reached it"; status=1; }
exit $status
