#!/usr/bin/env bash
# A TP310 note through a real sound server: a private PulseAudio with a null sink, whose
# recorded output must hold audible samples. Exit 77 (skipped) where no server can start.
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
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$work/server.log" \
    --load="module-native-protocol-unix socket=$work/runtime/pulse/native" \
    --load="module-null-sink sink_name=paillasse_test rate=48000 channels=2" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null' EXIT
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || skip "the sound server did not start ($(tail -n 1 "$work/server.log" 2>/dev/null))"
    sleep 0.1
done
pactl info >/dev/null 2>&1 || skip "the sound server did not answer"
pactl set-default-sink paillasse_test

# A short recording latency also keeps the null sink's short, so that it takes the note at once.
parec -d paillasse_test.monitor --format=s16le --channels=1 --rate=48000 --raw --latency-msec=20 >"$work/recorded.raw" &
recorder=$!
# Played only once the recorder hands over samples, so that the note is not missed.
for _ in $(seq 100); do
    [ -s "$work/recorded.raw" ] && break
    sleep 0.05
done
"$play" "$note" 1500
played=$?
sleep 0.5
kill -INT "$recorder"
wait "$recorder" 2>/dev/null
[ "$played" = 0 ] || { echo "FAIL: the sound player found no output on the server"; exit 1; }

python3 - "$work/recorded.raw" <<'PY'
import math, struct, sys
data = open(sys.argv[1], "rb").read()
samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
loud = [s for s in samples if abs(s) > 1000]
window = 4800  # a tenth of a second
rms = max((math.sqrt(sum(s * s for s in samples[i:i + window]) / window)
           for i in range(0, max(1, len(samples) - window), window)), default=0)
print(f"recorded {len(samples)} samples, {len(loud)} above 1000, loudest tenth of a second RMS {rms:.0f}")
sys.exit(0 if rms > 1000 else 1)
PY
