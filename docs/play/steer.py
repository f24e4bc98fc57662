#!/usr/bin/env python3
"""Steers a helicopter through a level a second at a time and writes the key script.

Each step replays the script so far headless, reads the report (the player's position,
heading and hull, every target's position and health, the kills) and adds the next second's
keys: turn onto the nearest target that counts a kill, dip the nose onto it, fly in to the
stand-off distance, FIRE and ROCKETS when it is in front, a missile every 3 s, REPAIR and
SHIELD when the hull drops. Deterministic: same level, helicopter, seed and frame time, same
flight.

  steer.py Level4 2 [--standoff 110] [--seconds 300] [--skip-sunk] [--out Level04.input.json]
"""
import argparse, json, math, os, subprocess, tempfile

BIN = os.path.join(os.path.dirname(__file__), '../../build/release/src/app/rotorstrike')
DT = 1 / 30
SCENERY = ('Crate', 'Palm', 'Barrel', 'Mast', 'Soldier', 'Rifle', 'Tower', 'Sparkle')


def hold(key, t0, t1):
    return [{'at': round(t0, 3), 'type': 'key_down', 'key': key},
            {'at': round(t1, 3), 'type': 'key_up', 'key': key}]


def play(scene, heli, events, seconds, work):
    script, report = os.path.join(work, 'in.json'), os.path.join(work, 'report.json')
    with open(script, 'w') as f:
        json.dump({'events': sorted(events, key=lambda e: e['at'])}, f)
    subprocess.run([BIN, '--headless', '--scene', scene, '--heli', str(heli),
                    '--frames', str(int(seconds / DT)), '--dt', str(DT), '--seed', '1',
                    '--input', script, '--report', report,
                    '--data-dir', tempfile.mkdtemp(dir=work)], capture_output=True, check=False)
    with open(report) as f:
        return json.load(f)


def wrap(a):
    return (a + 180) % 360 - 180


def player(r):
    return next((e for e in r['entities'] if e.get('tag') == 'P' and e['active']), None)


def targets(r, given_up, height, skip_sunk):
    out = []
    for i, e in enumerate(r['entities']):
        if e.get('tag') not in ('E', 'E1') or not e['active'] or 'health' not in e:
            continue
        if e['health']['current'] <= 0 or i in given_up or any(s in e['name'] for s in SCENERY):
            continue
        e['_id'] = i
        out.append(e)
    # Aircraft far over the helicopter are left to the missiles.
    out = [e for e in out if e['position'][1] < height + 45] or out
    if skip_sunk:
        out = [e for e in out if e['position'][1] > -1.5] or out
    return out


def steer(a):
    work = tempfile.mkdtemp()
    ev = hold('Return', 0.5, 0.6)
    t, last_missile, last_repair, last_shield, hull_log = 4.0, -99, -99, -99, []
    current, since, current_hp, given_up, home = None, 0, None, set(), None
    while t < a.seconds:
        r = play(a.scene, a.heli, ev, t, work)
        m, p = r['mission'], player(r)
        if m['outcome']['won']:
            ev += hold('Return', t, t + 0.1)
            break
        if m['outcome']['lost'] or m['state'] != 'running' or p is None:
            break
        px, py, pz = p['position']
        yaw, pitch = p['euler'][1], wrap(p['euler'][0])
        home = home or (px, py, pz)
        hull = p['health']['current'] / p['health']['full']
        kills = m['kills']
        if kills['Enemy_Kill_Count'] >= kills['killscount']:
            tgt = {'name': 'home', 'position': [home[0], py, home[2]], '_id': -1}
        else:
            tg = targets(r, given_up, py, a.skip_sunk)
            if not tg:
                break
            tgt = min(tg, key=lambda e: math.hypot(e['position'][0] - px, e['position'][2] - pz))
            if current != tgt['_id'] or tgt['health']['current'] != current_hp:
                current, since, current_hp = tgt['_id'], t, tgt['health']['current']
            elif t - since > 35:
                given_up.add(current)
                print(f"{t:.0f}s giving up on {tgt['name']} at {tgt['position']}")
        ex, ey, ez = tgt['position']
        dist = math.hypot(ex - px, ez - pz)
        err = wrap(math.degrees(math.atan2(ex - px, ez - pz)) - yaw)
        if abs(err) > 4:
            ev += hold('D' if err > 0 else 'A', t, t + min(0.9, max(0.1, abs(err) / 35)))
        nose = max(-12, min(25, math.degrees(math.atan2(py - ey - 2, max(dist, 1)))))
        if dist > 250 or tgt['_id'] == -1:
            nose = 6 if py > 55 else (-6 if py < 30 else 0)
        if abs(nose - pitch) > 3:
            ev += hold('W' if nose > pitch else 'S', t, t + min(0.9, abs(nose - pitch) / 25))
        standoff = 5 if tgt['_id'] == -1 else a.standoff
        if dist > standoff and abs(err) < 60:
            ev += hold('E', t, t + 1)
        elif dist < standoff * 0.5:
            ev += hold('Q', t, t + 0.5)
        if tgt['_id'] != -1 and dist < 170 and abs(err) < 15:
            ev += hold('F', t, t + 1) + hold('R', t, t + 1)
            if t - last_missile > 3:
                ev += hold('G', t, t + 0.1)
                last_missile = t
        hull_log.append(hull)
        if len(hull_log) > 3 and hull_log[-4] - hull > 0.2 and t - last_shield > 15:
            ev += hold('3', t, t + 0.1)
            last_shield = t
        if hull < 0.45 and t - last_repair > 5:
            ev += hold('2', t, t + 0.1)
            last_repair = t
        print(f"{t:.0f}s at ({px:.0f},{py:.0f},{pz:.0f}) hull {p['health']['current']:.0f} "
              f"-> {tgt['name']} d {dist:.0f} kills {kills['Enemy_Kill_Count']}/{kills['killscount']}")
        t += 1
    r = play(a.scene, a.heli, ev, t + 1.5, work)
    print('end', r['mission']['state'], r['mission']['kills'])
    with open(a.out or f'{a.scene}.input.json', 'w') as f:
        json.dump({'events': sorted(ev, key=lambda e: e['at'])}, f, indent=1)


if __name__ == '__main__':
    ap = argparse.ArgumentParser()
    ap.add_argument('scene')
    ap.add_argument('heli', type=int)
    ap.add_argument('--standoff', type=float, default=110)
    ap.add_argument('--seconds', type=float, default=300)
    ap.add_argument('--skip-sunk', action='store_true')
    ap.add_argument('--out')
    steer(ap.parse_args())
