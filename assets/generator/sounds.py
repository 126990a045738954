"""Synthesised sounds: the resistor's sizzle and pop, the bell's ring, the delete swoosh."""

import math
import random


def _one_pole_low(samples, cutoff, rate):
    a = math.exp(-2 * math.pi * cutoff / rate)
    out, y = [], 0.0
    for x in samples:
        y = (1 - a) * x + a * y
        out.append(y)
    return out


def _normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def resistor_burn(rate=22050, frames=15656, seed=7):
    """Stereo: a crackling sizzle that swells, then a dull pop."""
    rng = random.Random(seed)
    n = frames
    pop_at = int(0.56 * rate)
    channels = []
    for channel in range(2):
        noise = [rng.uniform(-1, 1) for _ in range(n)]
        hiss = [noise[i] - (noise[i - 1] if i else 0.0) for i in range(n)]
        hiss = _one_pole_low(hiss, 6000, rate)
        out = []
        crackle = 0.0
        for i in range(n):
            t = i / rate
            swell = min(1.0, t / 0.12) * (0.55 + 0.45 * math.sin(t * 23 + channel))
            if i < pop_at:
                envelope = swell
            else:
                envelope = swell * math.exp(-(i - pop_at) / (0.02 * rate))
            if rng.random() < 0.004:
                crackle = rng.uniform(0.6, 1.0) * rng.choice((-1, 1))
            crackle *= 0.86
            out.append(envelope * (0.45 * hiss[i] + 0.5 * crackle))
        for i in range(pop_at, n):
            t = (i - pop_at) / rate
            thump = math.sin(2 * math.pi * (140 - 500 * t) * t) * math.exp(-t / 0.035)
            burst = rng.uniform(-1, 1) * math.exp(-t / 0.012)
            out[i] += 0.9 * thump + 0.6 * burst
        fade = int(0.03 * rate)
        for i in range(fade):
            out[n - 1 - i] *= i / fade
        channels.append(_normalise(out, 0.85))
    return channels


def bell(rate=11025, frames=9981):
    """An electric bell: a hammer striking a gong about 22 times a second."""
    partials = [(1.0, 1.0), (2.32, 0.55), (4.25, 0.3), (6.63, 0.15)]
    base = 880.0
    strike_every = rate / 22.0
    out = []
    phase_energy = [0.0] * len(partials)
    ring_until = int(0.72 * rate)
    for i in range(frames):
        if i < ring_until and i % int(strike_every) == 0:
            phase_energy = [min(1.0, e + w) for e, (_, w) in zip(phase_energy, partials)]
        s = 0.0
        for k, (ratio, _) in enumerate(partials):
            s += phase_energy[k] * math.sin(2 * math.pi * base * ratio * i / rate)
            phase_energy[k] *= math.exp(-(1 + k) / (0.09 * rate))
        out.append(s)
    fade = int(0.05 * rate)
    for i in range(fade):
        out[frames - 1 - i] *= i / fade
    return _normalise(out, 0.8)


def delete_swoosh(rate=22050, frames=11386, seed=3):
    """A soft swoosh: band-limited noise sweeping down, rising and fading."""
    rng = random.Random(seed)
    out = []
    low = band = 0.0
    for i in range(frames):
        t = i / frames
        centre = 2600 * (1 - t) + 300
        f = 2 * math.sin(math.pi * centre / rate)
        q = 0.35
        x = rng.uniform(-1, 1)
        high = x - low - q * band
        band += f * high
        low += f * band
        envelope = math.sin(math.pi * min(1.0, t * 1.15)) ** 2
        out.append(band * envelope)
    return _normalise(out, 0.45)
