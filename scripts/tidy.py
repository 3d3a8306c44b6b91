#!/usr/bin/env python3
"""Runs clang-tidy with the repository's .clang-tidy over the project's sources in a build's
compile database, two at a time, and exits 1 on any finding.

A source whose text, project headers, compile command and tidy configuration are unchanged
since it last passed is not checked again: the pass is remembered in <build>/tidy-cache, keyed
on a hash of all of them (the headers come from ninja's dependency log, so build first).

usage: scripts/tidy.py BUILD_DIR [PATH_PREFIX ...]   (prefixes relative to the repository;
       default: every source of the repository)
"""
import concurrent.futures
import hashlib
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
JOBS = 2


def header_deps(build):
    """Source file -> the project files its object was compiled from, per ninja's log."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                         check=True).stdout
    deps, current = {}, None
    for line in out.splitlines():
        if line and not line[0].isspace():
            current = None
            continue
        name = os.path.normpath(os.path.join(build, line.strip())) if line.strip() else ""
        if not name:
            continue
        if current is None:
            current = deps.setdefault(name, [])
        if name.startswith(ROOT + os.sep):
            current.append(name)
    return deps


def digest(entry, deps, config):
    h = hashlib.sha256(config)
    h.update(entry["command"].encode() if "command" in entry else
             " ".join(entry["arguments"]).encode())
    for name in sorted(set(deps.get(entry["file"], [])) | {entry["file"]}):
        h.update(name.encode())
        with open(name, "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def tidy(build, entry):
    result = subprocess.run(["clang-tidy", "-p", build, "--quiet", "--warnings-as-errors=*",
                             f"--header-filter=^{ROOT}/(src|tests|bench)/", entry["file"]],
                            capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    database = os.path.join(build, "compile_commands.json")
    if not os.path.exists(database):
        print(f"tidy: {database} is missing; configure and build that preset first",
              file=sys.stderr)
        return 2
    wanted = [os.path.join(ROOT, p) for p in sys.argv[2:]] or [ROOT + os.sep]
    with open(database, encoding="utf-8") as f:
        entries = [e for e in json.load(f)
                   if e["file"].startswith(tuple(wanted))
                   and not e["file"].startswith(build + os.sep)]
    with open(os.path.join(ROOT, ".clang-tidy"), "rb") as f:
        config = f.read() + subprocess.run(["clang-tidy", "--version"], capture_output=True,
                                           check=True).stdout
    deps = header_deps(build)
    cache = os.path.join(build, "tidy-cache")
    os.makedirs(cache, exist_ok=True)
    todo = [(e, digest(e, deps, config)) for e in entries]
    todo = [(e, key) for e, key in todo if not os.path.exists(os.path.join(cache, key))]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        futures = {pool.submit(tidy, build, e): (e, key) for e, key in todo}
        for future in concurrent.futures.as_completed(futures):
            entry, key = futures[future]
            code, output = future.result()
            if code == 0:
                open(os.path.join(cache, key), "w").close()
                continue
            failed += 1
            print(output.strip() or f"{entry['file']}: clang-tidy exited {code}")
    print(f"tidy: {len(entries) - len(todo)} of {len(entries)} files unchanged since they "
          f"passed, {len(todo) - failed} passed now, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
