#!/usr/bin/env python3
"""Builds the station template's settings files from the readable sources.

    station-template-src/*.txt  ->  station-template/<file>

A source holds sections, one per file:

    [NAME] KIND          KIND: int16 (100 x 16-bit, 200 bytes), double
    SLOT: V V V ...      (100 x double, 800 bytes), text8 (five 8-character
                         texts, 40 bytes) or pbkdf2 (the password line)

"SLOT: values" sets consecutive slots from SLOT on; slots not given are 0
(blank texts). "#" starts a comment. All numbers little-endian.

The price list rap.mdb is built from rap.sql (SQLite); it is compared by
its content, not its bytes.

    build-template.py           write the files
    build-template.py --check   only compare, exit 1 when a file differs
"""
import hashlib
import pathlib
import re
import sqlite3
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "station-template-src"
TEMPLATE = ROOT / "station-template"


def parse(path):
    sections = []
    for lineno, raw in enumerate(path.read_text(encoding="ascii").splitlines(), 1):
        line = raw
        if "#" in line and not re.match(r'^\s*\d+:\s*"', line):
            line = line[: line.index("#")]
        elif re.match(r'^\s*\d+:\s*"', line):
            line = re.sub(r'("[^"]*")\s*#.*$', r"\1", line)
        line = line.strip()
        if not line:
            continue
        m = re.match(r"^\[([^\]]+)\]\s+(int16|double|text8|pbkdf2)$", line)
        if m:
            sections.append({"name": m.group(1), "kind": m.group(2), "slots": {}, "keys": {}})
            continue
        if not sections:
            sys.exit(f"{path}:{lineno}: a value before the first [section]")
        sec = sections[-1]
        m = re.match(r"^(\d+):\s*(.*)$", line)
        if m and sec["kind"] != "pbkdf2":
            first = int(m.group(1))
            if sec["kind"] == "text8":
                t = re.match(r'^"([^"]*)"$', m.group(2))
                if not t:
                    sys.exit(f"{path}:{lineno}: a text field needs double quotes")
                sec["slots"][first] = t.group(1)
            else:
                for i, v in enumerate(m.group(2).split()):
                    sec["slots"][first + i] = v
            continue
        m = re.match(r"^(\w+):\s*(\S+)$", line)
        if m and sec["kind"] == "pbkdf2":
            sec["keys"][m.group(1)] = m.group(2)
            continue
        sys.exit(f"{path}:{lineno}: cannot read {raw!r}")
    return sections


def build(sec):
    kind, slots = sec["kind"], sec["slots"]
    if kind == "int16":
        values = [int(slots.get(i, "0")) for i in range(100)]
        return struct.pack("<100h", *values)
    if kind == "double":
        values = [float(slots.get(i, "0")) for i in range(100)]
        return struct.pack("<100d", *values)
    if kind == "text8":
        out = b""
        for i in range(5):
            text = slots.get(i, "").encode("cp1252")
            out += text[:8].ljust(8, b" ")
        return out
    keys = sec["keys"]
    number, iterations, salt = keys["number"], int(keys["iterations"]), bytes.fromhex(keys["salt"])
    digest = hashlib.pbkdf2_hmac("sha256", number.encode("ascii"), salt, iterations, 32)
    return f"pbkdf2-sha256${iterations}${salt.hex()}${digest.hex()}\r\n".encode("ascii")


def content(con):
    return "\n".join(con.iterdump())


def price_list_differs(check):
    source, target = SOURCES / "rap.sql", TEMPLATE / "rap.mdb"
    sql = source.read_text(encoding="ascii")
    wanted = sqlite3.connect(":memory:")
    wanted.executescript(sql)
    if target.exists():
        have = sqlite3.connect(f"file:{target}?mode=ro", uri=True)
        same = content(have) == content(wanted)
        have.close()
        if same:
            return False
    if not check:
        temp = target.with_name(target.name + ".tmp")
        temp.unlink(missing_ok=True)
        con = sqlite3.connect(temp)
        con.executescript(sql)
        con.commit()
        con.close()
        temp.replace(target)
    return True


def main():
    check = "--check" in sys.argv[1:]
    TEMPLATE.mkdir(exist_ok=True)
    differ = []
    for source in sorted(SOURCES.glob("*.txt")):
        for sec in parse(source):
            data = build(sec)
            target = TEMPLATE / sec["name"]
            if target.exists() and target.read_bytes() == data:
                continue
            differ.append(sec["name"])
            if not check:
                target.write_bytes(data)
    if price_list_differs(check):
        differ.append("rap.mdb")
    if check and differ:
        print("station template out of date:", " ".join(differ))
        return 1
    if not check and differ:
        print("wrote", len(differ), "files:", " ".join(differ))
    return 0


if __name__ == "__main__":
    sys.exit(main())
