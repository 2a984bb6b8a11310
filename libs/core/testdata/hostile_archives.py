"""Archive-building helpers for make_hostile_corpus.py: tar members and
archives written by tarfile or GNU tar, ZIP archives written by zipfile and
patched byte by byte, and broken gzip streams."""

import gzip
import io
import os
import struct
import subprocess
import tarfile
import warnings
import zipfile
import zlib

MTIME = 1_600_000_000


def run(args, cwd=None):
    subprocess.run(args, cwd=cwd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def gz(data):
    return gzip.compress(data, compresslevel=6, mtime=0)


def member(name, data=b"", kind=tarfile.REGTYPE, mode=0o644, link="", dev=(0, 0), pax=None):
    info = tarfile.TarInfo(name)
    info.type = kind
    info.mode = mode
    info.mtime = MTIME
    info.linkname = link
    info.devmajor, info.devminor = dev
    info.size = len(data) if kind in (tarfile.REGTYPE, tarfile.AREGTYPE, tarfile.CONTTYPE) else 0
    if pax:
        info.pax_headers = dict(pax)
    return info, data


def tar_bytes(members, fmt=tarfile.GNU_FORMAT):
    buf = io.BytesIO()
    with tarfile.open(fileobj=buf, mode="w", format=fmt) as t:
        for info, data in members:
            t.addfile(info, io.BytesIO(data) if info.size else None)
    return buf.getvalue()


def gnu_tar(args, cwd):
    """GNU tar writing an uncompressed archive to stdout, made reproducible."""
    fixed = ["--owner=0", "--group=0", "--numeric-owner", f"--mtime=@{MTIME}", "--format=gnu"]
    return subprocess.run(["tar", "-c", *fixed, "-f", "-", *args], cwd=cwd, check=True,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE).stdout


def put(path, content=b"", mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(content)
    os.chmod(path, mode)
    os.utime(path, (MTIME, MTIME))


def zip_bytes(entries, compression=zipfile.ZIP_DEFLATED):
    """entries: (name, data, unix mode or None) written in order."""
    buf = io.BytesIO()
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")  # duplicate names are on purpose
        with zipfile.ZipFile(buf, "w", compression) as z:
            for name, data, mode in entries:
                info = zipfile.ZipInfo(name, date_time=(2020, 9, 13, 12, 26, 40))
                info.compress_type = compression
                info.create_system = 3
                if mode is not None:
                    info.external_attr = (mode & 0xFFFF) << 16
                if name.endswith("/"):
                    info.external_attr |= 0x10
                z.writestr(info, data)
    return buf.getvalue()


def replace_all(data, old, new):
    """Patches a name in both its local and its central header."""
    assert len(old) == len(new) and data.count(old) == 2, (old, new)
    return data.replace(old, new)


def central_records(data):
    """(offset of each central directory record, offset of its local header)."""
    eocd = data.rfind(b"PK\x05\x06")
    count, _, cd_offset = struct.unpack_from("<HII", data, eocd + 10)
    out, pos = [], cd_offset
    for _ in range(count):
        assert data[pos:pos + 4] == b"PK\x01\x02"
        name_len, extra_len, comment_len = struct.unpack_from("<HHH", data, pos + 28)
        local = struct.unpack_from("<I", data, pos + 42)[0]
        out.append((pos, local))
        pos += 46 + name_len + extra_len + comment_len
    return out


def patch_zip_entry(data, index, *, crc=None, method=None):
    data = bytearray(data)
    central, local = central_records(bytes(data))[index]
    if crc is not None:
        struct.pack_into("<I", data, local + 14, crc)
        struct.pack_into("<I", data, central + 16, crc)
    if method is not None:
        struct.pack_into("<H", data, local + 8, method)
        struct.pack_into("<H", data, central + 10, method)
    return bytes(data)


def corrupt_mid_stream(tar):
    """A gzip stream of `tar` whose deflate data is broken well before the end
    of the tar data, so that every decoder must report an error."""
    packed = gzip.compress(tar, compresslevel=9, mtime=0)
    for start in range(len(packed) // 3, len(packed) - 20, 7):
        broken = bytearray(packed)
        for i in range(start, start + 12):
            broken[i] ^= 0xA5
        body, inflater, produced = bytes(broken[10:]), zlib.decompressobj(-15), 0
        try:
            for k in range(0, len(body), 256):
                produced += len(inflater.decompress(body[k:k + 256]))
        except zlib.error:
            if produced < len(tar) - 1024:
                return bytes(broken)
    raise RuntimeError("no corruption point found")
