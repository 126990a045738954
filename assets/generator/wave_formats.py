"""WAV writers: plain PCM and Microsoft ADPCM (format tag 2), encoder included."""

import struct


def _chunk(tag, data):
    pad = b'\0' if len(data) % 2 else b''
    return tag + struct.pack('<I', len(data)) + data + pad


def _riff(chunks):
    body = b'WAVE' + b''.join(chunks)
    return b'RIFF' + struct.pack('<I', len(body)) + body


def pcm_u8(samples, rate):
    """Mono 8-bit PCM; samples are floats in -1..1."""
    data = bytes(max(0, min(255, int(round(128 + s * 127)))) for s in samples)
    fmt = struct.pack('<HHIIHH', 1, 1, rate, rate, 1, 8)
    return _riff([_chunk(b'fmt ', fmt), _chunk(b'data', data)])


def pcm_s16(samples, rate):
    """Mono 16-bit PCM; samples are floats in -1..1."""
    data = b''.join(struct.pack('<h', _to_s16(s)) for s in samples)
    fmt = struct.pack('<HHIIHH', 1, 1, rate, rate * 2, 2, 16)
    return _riff([_chunk(b'fmt ', fmt), _chunk(b'data', data)])


def _to_s16(s):
    return max(-32768, min(32767, int(round(s * 32767))))


# The seven predictor pairs every MS ADPCM decoder knows, and the step table.
COEFFICIENTS = [(256, 0), (512, -256), (0, 0), (192, 64), (240, 0), (460, -208), (392, -232)]
ADAPTATION = [230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230]
INITIAL_DELTAS = [16, 24, 48, 96, 192, 384, 768, 1536]


class _ChannelCoder:
    """Encodes one channel's share of a block, tracking the decoder's state."""

    def __init__(self, predictor, delta, first, second):
        self.c1, self.c2 = COEFFICIENTS[predictor]
        self.delta = delta
        self.sample2 = first
        self.sample1 = second

    def encode(self, x):
        predicted = (self.sample1 * self.c1 + self.sample2 * self.c2) >> 8
        nibble = max(-8, min(7, int(round((x - predicted) / self.delta))))
        value = max(-32768, min(32767, predicted + nibble * self.delta))
        self.sample2, self.sample1 = self.sample1, value
        self.delta = max(16, (ADAPTATION[nibble & 15] * self.delta) >> 8)
        return nibble & 15, value


def _best_start(samples):
    """The predictor and initial delta that reproduce this channel's block best."""
    best = None
    for predictor in range(len(COEFFICIENTS)):
        for delta in INITIAL_DELTAS:
            coder = _ChannelCoder(predictor, delta, samples[0], samples[1])
            error = 0
            for x in samples[2:]:
                _, value = coder.encode(x)
                error += (x - value) ** 2
            if best is None or error < best[0]:
                best = (error, predictor, delta)
    return best[1], best[2]


def _block(channels):
    """One block: the header fields channel by channel, then interleaved nibbles."""
    starts = [_best_start(ch) for ch in channels]
    coders = [_ChannelCoder(p, d, ch[0], ch[1]) for (p, d), ch in zip(starts, channels)]
    out = bytearray()
    out += bytes(p for p, _ in starts)
    out += b''.join(struct.pack('<h', d) for _, d in starts)
    out += b''.join(struct.pack('<h', ch[1]) for ch in channels)
    out += b''.join(struct.pack('<h', ch[0]) for ch in channels)
    nibbles = []
    for i in range(2, len(channels[0])):
        for coder, ch in zip(coders, channels):
            nibbles.append(coder.encode(ch[i])[0])
    for i in range(0, len(nibbles), 2):
        out.append((nibbles[i] << 4) | nibbles[i + 1])
    return bytes(out)


def ms_adpcm_stereo(left, right, rate, block_align=1024):
    """Stereo 4-bit Microsoft ADPCM with the standard coefficient table and a fact chunk.

    The last block is filled up with silence: decoders that go by blocks
    (SDL drops a short last block) then play the whole sound, and the fact
    chunk gives its true length to those that honour it.
    """
    channels = 2
    per_block = (block_align - 7 * channels) * 8 // (4 * channels) + 2
    frames = len(left)
    assert frames == len(right)
    padded = -(-frames // per_block) * per_block
    left16 = [_to_s16(s) for s in left] + [0] * (padded - frames)
    right16 = [_to_s16(s) for s in right] + [0] * (padded - frames)
    data = bytearray()
    for start in range(0, padded, per_block):
        end = start + per_block
        data += _block([left16[start:end], right16[start:end]])
    average_bytes = rate * block_align // per_block
    fmt = struct.pack('<HHIIHHHHH', 2, channels, rate, average_bytes, block_align, 4,
                      4 + 4 * len(COEFFICIENTS), per_block, len(COEFFICIENTS))
    fmt += b''.join(struct.pack('<hh', a, b) for a, b in COEFFICIENTS)
    fact = struct.pack('<I', frames)
    return _riff([_chunk(b'fmt ', fmt), _chunk(b'fact', fact), _chunk(b'data', bytes(data))])
