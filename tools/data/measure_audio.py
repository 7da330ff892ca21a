#!/usr/bin/env python3
"""Measures rendered sounds and music: loudness, peak and where the energy lies.

    tools/data/measure_audio.py FILE_OR_FOLDER...      a table, one row per file
    tools/data/measure_audio.py --loudness FILE        the played loudness alone
    tools/data/measure_audio.py --low-share FILE       the share of energy below 150 Hz

Columns of the table:
    LUFS     integrated loudness after ITU-R BS.1770 (K-weighting, 400 ms blocks,
             absolute gate at -70 LUFS, relative gate 10 LU below); a sound shorter
             than one block is measured over its whole length
    played   the loudness as the game's mixer plays the file at the centre, each
             side at -3 dB: a mono effect goes to both speakers and counts in
             full, each channel of a stereo piece goes to its own speaker at half
             power (played = LUFS - 3 dB for stereo, = LUFS for mono). The data
             build levels every file on this figure, so that music and effects
             compare as they will sound
    peak     sample peak in dBFS
    centroid spectral centroid in Hz (of the mono mix)
    <150 150-300 300-1k 1k-4k >4k   the share of the energy in each band, in %

Needs only sox and python3: sox decodes, resamples to 48 kHz and applies the
K-weighting filters, and its "stat -freq" gives the power spectrum.
"""

import argparse
import array
import math
import operator
import os
import subprocess
import sys

RATE = 48000
# K-weighting at 48 kHz (ITU-R BS.1770-4): a high shelf, then a high pass.
SHELF = ("1.53512485958697", "-2.69169618940638", "1.19839281085285", "1", "-1.69065929318241", "0.73248077421585")
HIGHPASS = ("1", "-2", "1", "1", "-1.99004745483398", "0.99007225036621")
# sox works in fixed point with full scale at 1: the shelf lifts the highs by
# 4 dB, so the signal goes through it with its peak 12 dB down and the sums
# make up for it.
HEADROOM_DB = 12.0
BANDS = ((0, 150), (150, 300), (300, 1000), (1000, 4000), (4000, None))
BAND_NAMES = ("<150", "150-300", "300-1k", "1k-4k", ">4k")
ENV = dict(os.environ, LC_ALL="C")


def sox_channels(path):
    out = subprocess.run(["soxi", "-c", path], check=True, capture_output=True, text=True, env=ENV)
    return int(out.stdout.strip())


def k_weighted(path, channels, gain_db):
    """The file's channels, K-weighted at 48 kHz after GAIN_DB, each as an array of floats."""
    cmd = ["sox", "-R", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-",
           "vol", f"{gain_db}dB", "rate", "-v", str(RATE), "biquad", *SHELF, "biquad", *HIGHPASS]
    raw = subprocess.run(cmd, check=True, capture_output=True, env=ENV).stdout
    samples = array.array("f")
    samples.frombytes(raw[: len(raw) - len(raw) % (4 * channels)])
    if sys.byteorder != "little":
        samples.byteswap()
    return [samples[c::channels] for c in range(channels)]


def sum_squares(a):
    return math.fsum(map(operator.mul, a, a))


def loudness(path):
    """(BS.1770 integrated loudness in LUFS, channel count); -inf for silence.

    The gates judge the file as if its peak were at full scale, so that the
    figure does not depend on the file's level: the absolute gate at -70 LUFS
    would otherwise let more of a sound's quiet tail in the louder the file
    is, and a short effect would measure quieter after a gain than before."""
    channels = sox_channels(path)
    peak = peak_db(path)
    if peak == -math.inf:
        return -math.inf, channels
    chans = k_weighted(path, channels, -HEADROOM_DB - peak)
    n = len(chans[0])
    if n == 0:
        return -math.inf, channels
    step = RATE // 10  # 100 ms: blocks of 400 ms overlap by 75 %
    if n < 4 * step:
        blocks = [sum(sum_squares(c) for c in chans) / n]
    else:
        parts = [sum(sum_squares(c[i:i + step]) for c in chans) for i in range(0, n - step + 1, step)]
        blocks = [sum(parts[i:i + 4]) / (4 * step) for i in range(len(parts) - 3)]

    def lufs(power):  # of the file with its peak at full scale
        return -0.691 + 10 * math.log10(power) + HEADROOM_DB if power > 0 else -math.inf

    gated = [b for b in blocks if lufs(b) > -70]
    if not gated:
        return -math.inf, channels
    relative = lufs(sum(gated) / len(gated)) - 10
    gated = [b for b in gated if lufs(b) > relative]
    return lufs(sum(gated) / len(gated)) + peak, channels


def played_loudness(path):
    """The loudness as the game's mixer plays the file at the centre (see the module doc)."""
    value, channels = loudness(path)
    return value - 10 * math.log10(channels)


def peak_db(path):
    out = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True, text=True, env=ENV).stderr
    for line in out.splitlines():
        if line.startswith("Pk lev dB"):
            value = line.split()[3]
            return -math.inf if value == "-inf" else float(value)
    raise RuntimeError(f"sox stats gave no peak for {path}")


def spectrum(path):
    """{frequency: power} summed over the whole file (mono mix, 4096-point windows)."""
    out = subprocess.run(["sox", path, "-n", "remix", "-", "stat", "-freq"],
                         check=True, capture_output=True, text=True, env=ENV).stderr
    power = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) != 2:
            continue
        try:
            f, p = float(parts[0]), float(parts[1])
        except ValueError:
            continue
        power[f] = power.get(f, 0.0) + p
    return power


def spectral_shape(path):
    """(spectral centroid in Hz, [share of the energy of each band in %])."""
    power = spectrum(path)
    total = sum(p for f, p in power.items() if f > 0)
    if total <= 0:
        return 0.0, [0.0] * len(BANDS)
    centroid = sum(f * p for f, p in power.items() if f > 0) / total
    shares = [100 * sum(p for f, p in power.items() if f > 0 and lo <= f and (hi is None or f < hi)) / total
              for lo, hi in BANDS]
    return centroid, shares


def low_share(path):
    return spectral_shape(path)[1][0]


def files_of(args):
    for a in args:
        if os.path.isdir(a):
            for name in sorted(os.listdir(a)):
                if name.endswith((".ogg", ".wav")):
                    yield os.path.join(a, name)
        else:
            yield a


def table(paths):
    print(f"{'file':40} {'LUFS':>6} {'played':>6} {'peak':>6} {'centroid':>8} " +
          " ".join(f"{b:>7}" for b in BAND_NAMES))
    for path in paths:
        value, channels = loudness(path)
        played = value - 10 * math.log10(channels)
        centroid, shares = spectral_shape(path)
        print(f"{os.path.basename(path):40} {value:6.1f} {played:6.1f} {peak_db(path):6.1f} {centroid:8.0f} " +
              " ".join(f"{s:7.1f}" for s in shares), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--loudness", action="store_true", help="print the played loudness of one file")
    mode.add_argument("--low-share", action="store_true", help="print the %% of energy below 150 Hz of one file")
    parser.add_argument("paths", nargs="+")
    args = parser.parse_args()
    if args.loudness or args.low_share:
        if len(args.paths) != 1:
            parser.error("--loudness and --low-share take one file")
        value = played_loudness(args.paths[0]) if args.loudness else low_share(args.paths[0])
        print(f"{value:.2f}")
        return
    table(list(files_of(args.paths)))


if __name__ == "__main__":
    main()
