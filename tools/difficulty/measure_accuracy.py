#!/usr/bin/env python3
"""How much of an enemy's fire lands on a helicopter flying past at cruise speed.

For each shooter kind, a copy of the content gets a scene with that one shooter beside a
straight run north; the game flies the run headless (forward held from the start) and is
sampled every half second. What the hull lost is set against what the difficulty table's
fire would cost over the same samples (every shot of every shooter in reach, landing).

  tools/difficulty/measure_accuracy.py GAME DIFFICULTY [--heli CODE] [--offset UNITS] [--hover]

GAME is the rotorstrike executable, DIFFICULTY the difficulty tool. Prints one line per
kind and the share per projectile tag, the figures tools/difficulty/facts.json keeps.
"""
import argparse
import json
import math
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

# Shooter kinds by template, each placed at the east beach of Sea where the firing range has
# its turrets; the run passes `offset` to the west of it, flying north.
KINDS = [
    ("gun nest", "templates/enemies/GunNest.json"),
    ("twin turret", "templates/enemies/TwinTurret.json"),
    ("rifleman", "templates/enemies/Rifleman.json"),
    ("flak gun", "templates/enemies/FlakGun.json"),
    ("homing turret", "templates/enemies/HomingTurret.json"),
    ("artillery", "templates/enemies/ArtilleryTurret.json"),
    ("SAM site", "templates/enemies/SamSite.json"),
    ("SAM launcher", "templates/enemies/SamLauncher.json"),
    ("rocket battery", "templates/enemies/RocketBattery.json"),
]
SITE = (180.0, 270.0)
START_Z = SITE[1] - 200.0
HELI_NAMES = {2: "Gazzel", 3: "Warsong", 4: "Bomer", 5: "Cobra", 6: "MI17", 7: "Attack", 8: "Apachi"}
SCENE_NAME = "Crossing"


def scene(template, offset, hover):
    return {
        "map": "maps/Sea.json",
        "includes": ["common/LevelCommon.json", "common/Mission.json"],
        "entities": [
            {"template": "templates/MissionSettings.json",
             "components": {"Missiion_Setting": {"mission_counter": False, "killscount": 0}}},
            {"template": "templates/PlayerSpawner.json", "position": [SITE[0] - offset, 40, SITE[1] - 60 if hover else START_Z]},
            {"template": "templates/effects/Explosion.json", "position": [0, -400, 0]},
            {"template": template, "position": [SITE[0], 0, SITE[1]], "euler": [0, 200, 0], "ground": 0},
        ],
    }


def run(game, env, frames, heli, inputs, workdir):
    report = workdir / "report.json"
    subprocess.run([game, "--headless", "--scene", SCENE_NAME, "--frames", str(frames), "--seed", "1",
                    "--heli", str(heli), "--data-dir", str(workdir / "data"), "--input", str(inputs),
                    "--report", str(report)], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    data = json.loads(report.read_text())
    for e in data["entities"]:
        if e.get("tag") == "P" and e.get("active") and "health" in e:
            return e["position"], e["health"]["current"]
    return None, 0.0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("game")
    ap.add_argument("difficulty")
    ap.add_argument("--heli", type=int, default=8)
    ap.add_argument("--offset", type=float, default=40.0)
    ap.add_argument("--seconds", type=float, default=24.0)
    ap.add_argument("--hover", action="store_true",
                    help="hold still 60 short of the shooter (as while working a target) "
                         "instead of flying past")
    args = ap.parse_args()

    by_tag = {}
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        content = tmp / "content"
        shutil.copytree(CONTENT, content)
        scenes = json.loads("\n".join(l for l in (content / "scenes.json").read_text().splitlines()
                                      if not l.strip().startswith("//")))
        scenes_list = scenes["scenes"] if isinstance(scenes, dict) else scenes
        scenes_list.append({"name": SCENE_NAME, "file": "levels/Crossing.json"})
        (content / "scenes.json").write_text(json.dumps(scenes, indent=1))
        inputs = tmp / "forward.json"
        forward = [] if args.hover else [{"at": 0.0, "type": "key_down", "key": "E"}]
        inputs.write_text(json.dumps({"events": forward}))
        env = dict(os.environ, ROTORSTRIKE_CONTENT=str(content), SDL_AUDIODRIVER="dummy",
                   ALSOFT_DRIVERS="null")
        for kind, template in KINDS:
            (content / "levels" / "Crossing.json").write_text(json.dumps(scene(template, args.offset, args.hover)))
            lines = subprocess.run([args.difficulty, "--content", str(content), "--shooters",
                                    "levels/Crossing.json", "--heli", HELI_NAMES[args.heli]],
                                   check=True, capture_output=True, text=True).stdout.splitlines()
            shooters = [json.loads(l) for l in lines]
            nominal = landed = 0.0
            last = None
            step = 30  # frames: half a second at the default frame time
            for frames in range(step, int(args.seconds * 60) + 1, step):
                pos, health = run(args.game, env, frames, args.heli, inputs, tmp)
                if pos is None:
                    break
                if last is not None:
                    dps = sum(s["hit"] / s["interval"] for s in shooters
                              if math.hypot(s["x"] - pos[0], s["z"] - pos[2]) <= s["reach"])
                    nominal += dps * step / 60.0
                    landed += max(0.0, last - health)
                last = health
            tags = sorted({s["tag"] for s in shooters})
            share = landed / nominal if nominal > 0 else 0.0
            print(f"{kind:15s} {'/'.join(tags):6s} nominal {nominal:7.1f} landed {landed:6.1f} share {share:.2f}")
            for t in tags:
                n, l = by_tag.get(t, (0.0, 0.0))
                by_tag[t] = (n + nominal, l + landed)
    print("by projectile tag:")
    for t, (n, l) in sorted(by_tag.items()):
        print(f"  {t}: {l / n if n else 0.0:.2f} ({l:.0f} of {n:.0f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
