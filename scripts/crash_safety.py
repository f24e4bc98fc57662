#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it plays missions that earn money, and
after every kill checks the player's store against what the game last said it had saved.

The game prints one line on stderr after each save that reached the disk and changed what the
player has earned:
    rotorstrike: saved: gold 10 dollars 31160 repair 5 refill 5 shield 5 finished 1
Every run plays Level 1 over and over from the same data folder, so the store carries on from
kill to kill. After a kill the store must hold exactly the last saved line of that run (or,
when the run saved nothing, what the run started from):
- lost: it holds less, an earlier state;
- half-written: it cannot be opened, fails SQLite's integrity check, a balance cannot be
  trusted, or it holds a state that no save had (some of one save, some of another).
A store one save ahead of the last line (killed between the commit and its line) is checked by
playing the same run again, without a kill, from a copy of the folder it started from: the
game is deterministic, so that run's next save must be exactly what the store holds.
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DT = "0.03333333333333333"  # the frame time the level's script was steered with
# Frames from one start of Level 1 to the next: the won mission, the end panel's RESTART
# ("r") at 22 s, the loading screen.
CYCLE_FRAMES = 665
SAVED = re.compile(
    r"^rotorstrike: saved: gold (-?\d+) dollars (-?\d+) repair (-?\d+) refill (-?\d+) "
    r"shield (-?\d+) finished (none|\d+(?:,\d+)*)$")
# What a store that never saved anything reads as.
FRESH = (10, 30000, 5, 5, 5, ())
# Lines of the game saying the store it opened was not sound.
STORE_TROUBLE = re.compile(r"damaged|could not be trusted|cannot|not a rotorstrike")


def describe(state):
    gold, dollars, repair, refill, shield, finished = state
    levels = ",".join(map(str, finished)) if finished else "none"
    return (f"gold {gold} dollars {dollars} repair {repair} refill {refill} shield {shield} "
            f"finished {levels}")


def saves_in(stderr_text):
    """The states the game said it saved, in order (whole lines only: a kill may cut one)."""
    states = []
    for line in stderr_text.split("\n")[:-1]:
        m = SAVED.match(line)
        if m:
            finished = () if m[6] == "none" else tuple(int(n) for n in m[6].split(","))
            states.append(tuple(int(m[i]) for i in range(1, 6)) + (finished,))
    return states


def write_script(path, cycles):
    """Level 1's won play-through, then RESTART on the end panel, `cycles` times over."""
    base = json.loads((ROOT / "docs/play/Level01.input.json").read_text())["events"]
    events = []
    for k in range(cycles):
        offset = k * CYCLE_FRAMES / 30.0
        events += [dict(e, at=round(e["at"] + offset, 6)) for e in base]
        events.append({"at": round(22.0 + offset, 6), "type": "key_down", "key": "r"})
        events.append({"at": round(22.1 + offset, 6), "type": "key_up", "key": "r"})
    events.sort(key=lambda e: e["at"])
    path.write_text(json.dumps({"events": events}))


class Game:
    def __init__(self, exe, script, cycles, play):
        self.exe = exe
        self.script = script
        self.frames = str(cycles * CYCLE_FRAMES)
        self.play = play
        self.env = dict(os.environ, ALSOFT_DRIVERS="null", SDL_AUDIODRIVER="dummy")

    def play_args(self, data):
        if self.play == "bot":
            # Level 1 on, in the Bomer; it goes on to the next level after each win.
            return [self.exe, "--headless", "--bot", "--scene", "Level1", "--heli", "4",
                    "--frames", self.frames, "--dt", DT, "--seed", "1", "--data-dir",
                    str(data)]
        return [self.exe, "--headless", "--scene", "Level1", "--heli", "2", "--frames",
                self.frames, "--dt", DT, "--seed", "1", "--data-dir", str(data), "--input",
                str(self.script)]

    def start(self, data, errors):
        return subprocess.Popen(self.play_args(data), stdout=subprocess.DEVNULL, stderr=errors,
                                env=self.env)

    def play_through(self, data, errors_path):
        """Plays the whole run; its saves and how long it took."""
        with open(errors_path, "wb") as errors:
            began = time.monotonic()
            status = self.start(data, errors).wait()
            took = time.monotonic() - began
        text = Path(errors_path).read_text(errors="replace")
        if status != 0:
            sys.exit(f"crash_safety: the uncut run failed (status {status}):\n{text}")
        return saves_in(text), took

    def read_store(self, data, scratch):
        """What the store in `data` holds, read by the game from a copy; or why it cannot."""
        probe = scratch / "probe"
        shutil.rmtree(probe, ignore_errors=True)
        shutil.copytree(data, probe)
        db = probe / "prefs.db"
        if db.exists():
            try:
                con = sqlite3.connect(str(db))
                rows = con.execute("PRAGMA integrity_check").fetchall()
                con.close()
            except sqlite3.Error as e:
                return None, f"sqlite cannot open the store: {e}"
            if rows != [("ok",)]:
                return None, f"integrity check: {rows[:3]}"
        report = scratch / "probe.json"
        done = subprocess.run(
            [self.exe, "--headless", "--frames", "1", "--data-dir", str(probe), "--report",
             str(report)], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=self.env,
            text=True)
        trouble = [line for line in done.stderr.splitlines()
                   if STORE_TROUBLE.search(line) and not SAVED.match(line)]
        if done.returncode != 0 or trouble:
            return None, f"the game reading the store said: {' | '.join(trouble) or done.stderr}"
        mission = json.loads(report.read_text())["mission"]
        b = mission["balances"]
        return (b["gold"], b["dollars"], b["repair"], b["refill"], b["shield"],
                tuple(mission["finished"])), None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--kills", type=int, default=200)
    ap.add_argument("--seed", type=int, default=None, help="for the kill moments")
    ap.add_argument("--exe", default=str(ROOT / "build/release/src/app/rotorstrike"))
    ap.add_argument("--cycles", type=int, default=20, help="missions a run plays at most")
    ap.add_argument("--play", choices=["script", "bot"], default="script",
                    help="Level 1's scripted play-through, or the game's own bot")
    ap.add_argument("--work", default=None, help="folder for the runs (default: a temporary one)")
    ap.add_argument("--verbose", action="store_true", help="one line per kill")
    args = ap.parse_args()

    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    rng = random.Random(seed)
    print(f"crash safety: seed {seed}, {args.kills} kills, {args.exe}", flush=True)
    work = Path(args.work or tempfile.mkdtemp(prefix="rotorstrike-crash-"))
    work.mkdir(parents=True, exist_ok=True)
    script = work / "play.input.json"
    write_script(script, args.cycles)
    game = Game(args.exe, script, args.cycles, args.play)

    reference, full_run = game.play_through(work / "reference", work / "reference.err")
    if len(reference) < 2:
        sys.exit(f"crash_safety: the uncut run saved {len(reference)} times; it must earn money "
                 "again and again")
    print(f"uncut run: {len(reference)} saves in {full_run:.2f} s", flush=True)

    data = work / "data"
    before = work / "before"
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir()
    state = FRESH  # what the store holds between runs
    kills = saves = lost = half = ahead = early = 0
    failures = []
    while kills < args.kills:
        shutil.rmtree(before, ignore_errors=True)
        shutil.copytree(data, before)
        delay = rng.uniform(0.0, full_run)
        errors_path = work / "run.err"
        with open(errors_path, "wb") as errors:
            proc = game.start(data, errors)
            try:
                proc.wait(timeout=delay)
            except subprocess.TimeoutExpired:
                proc.send_signal(signal.SIGKILL)
                proc.wait()
        text = errors_path.read_text(errors="replace")
        killed = proc.returncode == -signal.SIGKILL
        if not killed:
            if proc.returncode != 0:
                failures.append(f"run {kills + early + 1}: the game stopped with status "
                                f"{proc.returncode} before the kill:\n{text}")
                break
            early += 1  # played to its end before the moment came; not a kill
            if early > 10 * args.kills:
                sys.exit("crash_safety: the runs keep ending before the kill")
        else:
            kills += 1
        announced = saves_in(text)
        saves += len(announced)
        expected = announced[-1] if announced else state
        found, trouble = game.read_store(data, work)
        verdict = "ok"
        if trouble:
            verdict = "half-written"
            detail = trouble
        elif found == expected:
            detail = describe(found)
        elif found == state or found in announced:
            verdict = "lost"
            detail = f"holds {describe(found)}, the game had saved {describe(expected)}"
        else:
            # One save ahead? Play the same run again, uncut, from where this one began.
            replay = work / "replay"
            shutil.rmtree(replay, ignore_errors=True)
            shutil.copytree(before, replay)
            uncut, _ = game.play_through(replay, work / "replay.err")
            if uncut[:len(announced)] != announced:
                verdict = "half-written"
                detail = "the uncut run from the same store saved other states; cannot judge"
            elif len(uncut) > len(announced) and uncut[len(announced)] == found:
                ahead += 1
                detail = f"one save ahead of its line: {describe(found)}"
            else:
                verdict = "half-written"
                detail = f"holds {describe(found)}, which no save had"
        if verdict == "lost":
            lost += 1
        elif verdict == "half-written":
            half += 1
        what = f"kill {kills:4d}" if killed else "run ended "
        if verdict != "ok":
            failures.append(f"{what} at {delay * 1000:.0f} ms: {verdict}: {detail}")
        if args.verbose:
            print(f"{what} at {delay * 1000:7.1f} ms: {len(announced):3d} saves, "
                  f"{verdict}: {detail}", flush=True)
        if found is not None:
            state = found

    for f in failures:
        print(f, file=sys.stderr)
    print(f"kills {kills}, saves seen {saves} (one save ahead of its line: {ahead}; runs that "
          f"ended before their kill: {early}), lost {lost}, half-written {half}")
    print(f"store at the end: {describe(state)}")
    if not args.work:
        shutil.rmtree(work, ignore_errors=True)
    return 0 if not failures and kills == args.kills else 1


if __name__ == "__main__":
    sys.exit(main())
