# Writes content/scenes/MainMenu.json: the menu has 30 level buttons and seven helicopter
# stands, laid out here once. Edit this script and run it, then check the content.
import json, re
import os
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content') + '/'
def load(p):
    s = open(root + p).read()
    s = re.sub(r'^\s*//.*$', '', s, flags=re.M)
    return json.loads(s)

def rt(x=0, y=0, w=100, h=40, amin=(0.5, 0.5), amax=None, pivot=None):
    d = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "anchoredPosition": [x, y], "sizeDelta": [w, h]}
    if pivot: d["pivot"] = list(pivot)
    return d

def text(name, s, x, y, w, h, size=26, color="#ffffffff", wrap=True):
    return {"name": name, "components": {"RectTransform": rt(x, y, w, h),
            "Text": {"text": s, "fontSize": size, "color": color, "wordWrap": wrap}}}

def button(name, caption, x, y, w, h, key, clicks, size=30, color="#1d3b5cff"):
    return {"template": "templates/MenuButton.json", "name": name,
            "components": {"RectTransform": {"anchoredPosition": [x, y], "sizeDelta": [w, h]},
                           "Image": {"color": color},
                           "Button": {"key": key, "normalColor": color, "onClick": clicks}},
            "overrides": {"Caption": {"components": {"Text": {"text": caption, "fontSize": size}}}}}

def call(target, comp, op, arg=None):
    b = {"target": target, "component": comp, "operation": op}
    if arg is not None: b["argument"] = arg
    return b

M = "Menu Manager"
def ui(op, arg=None): return call(M, "UIMNger", op, arg)

# The stand: the seven helicopters with their spinning rotors, from the player templates.
heli = ["Gazzel", "Warsong", "Bomer", "Cobra", "MI17", "Attack", "Apachi"]
models = []
for name in heli:
    t = load("templates/helicopters/%s.json" % name)["entity"]
    kids = [c for c in t["children"] if c.get("name") in ("Body", "Main Rotor", "Tail Rotor")]
    models.append({"name": name, "active": name == "Gazzel", "children": kids})
stand = {"name": "Stand", "position": [1.5, 12.2, -32], "euler": [0, 150, 0],
         "components": {"RotorSpin": {"axis": [0, 1, 0], "degreesPerSecond": 14}},
         "children": models}

# Level texts.
maps = ["Sea", "Desert", "Arabian City", "Snow", "Dark Ocean", "Sea", "Desert", "Sea", "Snow", "Dark Ocean"]
names = ["Bunker Line", "Beach and Quay", "Island Guns", "Oasis Raid", "Convoy Hunt", "Road to the Wells",
         "Great Square", "Armour Column", "Market Run", "Radar Ridge", "Mountain Pass", "Siege Line",
         "Island Crown", "West Coast Run", "Fleet at Anchor", "Landing Beach", "Northern Convoy",
         "Radar Network", "Desert Fortress", "Air Bridge", "Oasis Road", "Island Base", "Carrier Group",
         "North Beach", "Armoured Convoys", "Camp Road", "Air Defence Base", "Night Convoy",
         "Heliport Strike", "Fortress Island"]
descs = ["Destroy the bunker on the west beach, its two gun nests and the patrol boat.",
         "Strike the beach, the jeeps on the quay and the boats in the shallows.",
         "The beach again, under missile sites; then fly home to the pad.",
         "Raid the oasis outpost in its ring of gun nests.",
         "Hunt down every jeep of the supply convoy and the fuel depot.",
         "Escort the supply truck past the gun nests to the wells.",
         "Storm the great square from the south gate.",
         "Break the armour column in the southern quarter.",
         "Escort the supply truck through the streets to the market.",
         "Knock out the radar station on the north-west ridge.",
         "Clear the mountain pass of tanks, missile sites and gunships.",
         "Break the siege line on the eastern slopes and fly home.",
         "Raid the command post on the island's crown, in from the sea.",
         "Escort the supply boat past the sea forts to the northern anchorage.",
         "Sink the fleet at anchor behind the island's guns.",
         "Clear the guns of the south coast for the landing.",
         "Hunt the warships steaming along the north of the island.",
         "Knock out the three radar outposts and their masts.",
         "Storm the fortress at the centre, coming in from the south.",
         "Cut the air bridge: shoot down the supply transports.",
         "Escort the supply truck across the desert to the oasis outpost.",
         "Raid the island base and its ring of guns.",
         "Sink the fleet round the carrier before its jets take off.",
         "Clear the defence line of the north shore for a landing.",
         "Hunt the armoured convoys on the valley and depot roads.",
         "Escort the supply truck over the hills to the camp.",
         "Break the air-defence base: missile rails, flak and gunships.",
         "Sink the night supply convoy circling the island.",
         "Strike the heliport and the carrier group beside it.",
         "Take the fortress island and the fleet in front of its carrier."]
panel = "Menu Canvas/Mission Panel"
strip_path = panel + "/Levels/Strip"
levels = []
W, GAP = 200, 18
for i in range(30):
    n = i + 1
    path = "%s/Level %d" % (strip_path, n)
    levels.append({"name": "Level %d" % n, "components": {
        "RectTransform": rt(GAP + i * (W + GAP), 0, W, 250, amin=(0, 0.5), pivot=(0, 0.5)),
        "Image": {"color": "#1d3b5cff"},
        "Button": {"normalColor": "#1d3b5cff", "highlightedColor": "#2b5c8cff",
                   "pressedColor": "#14293fff", "selectedColor": "#d08a1eff",
                   "disabledColor": "#3a4350ff", "showHint": False,
                   "onClick": [call(path, "level_desc", "Level_name", "%d  %s" % (n, names[i])),
                               call(path, "level_desc", "Level_description",
                                    "%s. %s" % (maps[i // 3], descs[i])),
                               call(path, "level_desc", "Level_index", i)]},
        "level_desc": {},
        "LevelList": {"LevelObject": path, "LevelIndex": n, "unlocked": n == 1,
                      "levelSettings": "Level Button"}},
        "children": [text("Number", str(n), 0, 40, 180, 90, size=64),
                     text("Name", names[i], 0, -50, 180, 70, size=24, color="#dfe8f2ff"),
                     text("Map", maps[i // 3], 0, -95, 180, 30, size=18, color="#9fb4c8ff")]})

def dark(name, x, y, w, h, children, color="#0b1826e6", amin=(0.5, 0.5)):
    return {"name": name, "components": {"RectTransform": rt(x, y, w, h, amin=amin),
            "Image": {"sprite": "Menu Panel", "color": color}}, "children": children}

full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}

main_panel = {"name": "Main Panel", "components": {"RectTransform": full}, "children": [
    text("Title", "ROTORSTRIKE", -400, 315, 440, 60, size=46, color="#f2f5faff"),
    dark("Stats", -440, 20, 340, 420, [
        {"name": "H_name", "components": {"RectTransform": rt(0, 170, 300, 56), "Text": {"text": "", "fontSize": 40}}},
        text("Speed Caption", "SPEED", -70, 110, 150, 32, size=22, color="#9fb4c8ff"),
        {"name": "Speed", "components": {"RectTransform": rt(80, 110, 120, 32), "Text": {"text": "", "fontSize": 26}}},
        text("HP Caption", "ARMOUR", -70, 70, 150, 32, size=22, color="#9fb4c8ff"),
        {"name": "HP", "components": {"RectTransform": rt(80, 70, 120, 32), "Text": {"text": "", "fontSize": 26}}},
        text("Turn Caption", "TURN RATE", -70, 30, 150, 32, size=22, color="#9fb4c8ff"),
        {"name": "Trunrate", "components": {"RectTransform": rt(80, 30, 120, 32), "Text": {"text": "", "fontSize": 26}}},
        {"name": "Desicrption", "components": {"RectTransform": rt(0, -100, 300, 180), "Text": {"text": "", "fontSize": 22, "color": "#dfe8f2ff"}}}]),
    button("Missions", "MISSIONS", 470, 170, 320, 76, "return",
           [ui("MessionButton"), call("Level List", "LevelSelectionLogic", "check")]),
    button("Hangar", "HANGAR", 470, 80, 320, 76, "h",
           [call("Screens", "gameobj", "Store_workshopo_button", {"template": "templates/menu/Store.json"})]),
    {"name": "Glow", "components": {"RectTransform": rt(470, -10, 344, 100),
        "Image": {"sprite": "Menu Panel", "color": "#ffb23acc", "raycastTarget": False}}},
    button("Workshop", "WORKSHOP", 470, -10, 320, 76, "w",
           [call("Screens", "gameobj", "Store_workshopo_button", {"template": "templates/menu/Workshop.json"})]),
    button("Options", "OPTIONS", 470, -100, 320, 76, "o", [ui("OptionButton")]),
    button("Exit", "EXIT", 470, -190, 320, 76, "x", [ui("ExitButton")]),
    # After the buttons: the pad's first press lands on the first usable button.
    {"name": "Previous", "components": {"RectTransform": rt(-170, -230, 70, 70),
        "Image": {"sprite": "Arrow Left", "color": "#f2f5faff"},
        "Button": {"normalColor": "#f2f5faff", "highlightedColor": "#ffd27aff", "key": "left", "onClick": [ui("DOWN")]}}},
    {"name": "Next", "components": {"RectTransform": rt(210, -230, 70, 70),
        "Image": {"sprite": "Arrow Right", "color": "#f2f5faff"},
        "Button": {"normalColor": "#f2f5faff", "highlightedColor": "#ffd27aff", "key": "right", "onClick": [ui("UP")]}}},
]}

mission_panel = {"name": "Mission Panel", "active": False, "components": {"RectTransform": full}, "children": [
    dark("Backdrop", 0, 0, 1240, 680, [], color="#0b1826f0"),
    text("Title", "MISSIONS", 0, 300, 600, 60, size=44),
    {"name": "Levels", "components": {"RectTransform": rt(0, 90, 1120, 290),
        "Image": {"color": "#00000040"},
        "ScrollRect": {"content": strip_path},
        "scrolling": {"srs": panel + "/Levels"}},
     "children": [{"name": "Strip", "components": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                   "anchoredPosition": [0, 0], "sizeDelta": [GAP + 30 * (W + GAP), 0]}}, "children": levels}]},
    {"name": "Scroll Left", "components": {"RectTransform": rt(-590, 90, 44, 90),
        "Image": {"sprite": "Arrow Left", "color": "#f2f5faff"},
        "buttonscroll": {"srs": panel + "/Levels", "isDownButton": False}}},
    {"name": "Scroll Right", "components": {"RectTransform": rt(590, 90, 44, 90),
        "Image": {"sprite": "Arrow Right", "color": "#f2f5faff"},
        "buttonscroll": {"srs": panel + "/Levels", "isDownButton": True}}},
    {"name": "Level Name", "components": {"RectTransform": rt(-220, -120, 700, 50), "Text": {"text": "", "fontSize": 34}}},
    {"name": "Level Description", "components": {"RectTransform": rt(-220, -180, 700, 70), "Text": {"text": "", "fontSize": 24, "color": "#dfe8f2ff"}}},
    button("Play", "PLAY", 400, -160, 300, 90, "return", [call("Level List", "LevelSelectionLogic", "LoadScene")], size=40, color="#2f7d3aff"),
    button("Back", "BACK", -460, -280, 220, 64, "backspace", [ui("BackButton")], size=26),
]}

def toggle(name, caption, x, y, op):
    return {"name": name, "components": {"RectTransform": rt(x, y, 260, 64),
        "Image": {"sprite": "Menu Panel", "color": "#1d3b5cff"},
        "Toggle": {"normalColor": "#1d3b5cff", "highlightedColor": "#2b5c8cff", "key": caption[0].lower(),
                   "graphic": "Menu Canvas/Option Panel/Card/%s/Check" % name,
                   "onValueChanged": [ui(op)]}},
        "children": [text("Caption", caption, 30, 0, 160, 40, size=28),
                     {"name": "Box", "components": {"RectTransform": rt(-95, 0, 40, 40), "Image": {"sprite": "Menu Panel", "color": "#0b1826ff"}}},
                     {"name": "Check", "components": {"RectTransform": rt(-95, 0, 26, 26), "Image": {"sprite": "Menu Panel", "color": "#ffb23aff"}}}]}

option_panel = {"name": "Option Panel", "active": False, "components": {"RectTransform": full,
        "Image": {"color": "#00000099"}}, "children": [
    dark("Card", 0, 0, 860, 600, [
        text("Title", "OPTIONS", 0, 250, 500, 60, size=44),
        text("Controls Caption", "CONTROLS", -250, 180, 300, 36, size=24, color="#9fb4c8ff"),
        button("Tilt", "TILT", -300, 110, 200, 64, "t", [ui("tilt")], size=26),
        button("Joystick", "JOYSTICK", -80, 110, 200, 64, "j", [ui("joystic")], size=26),
        {"name": "Scheme Picture", "components": {"RectTransform": rt(220, 110, 120, 120), "Image": {"sprite": "Scheme Tilt", "color": "#f2f5faff"}}},
        toggle("Sound", "SOUND", -200, 0, "Sound_Check"),
        toggle("Music", "MUSIC", 100, 0, "Music_Check"),
        button("Rate", "RATE US", -200, -100, 260, 64, "r", [call("Menu Canvas/Option Panel/Card", "soundsystem", "Rateus")], size=26),
        button("More Games", "MORE GAMES", 100, -100, 260, 64, "g", [call("Menu Canvas/Option Panel/Card", "soundsystem", "moreaps")], size=26),
        button("More Settings", "MORE SETTINGS", -200, -200, 260, 64, "p", [call("Settings", "SettingsScreen", "Open")], size=26),
        button("Back", "BACK", 100, -200, 260, 64, "backspace", [ui("BackButton")], size=26),
    ])]}
option_panel["children"][0]["components"]["soundsystem"] = {"pages": "Store Pages"}

exit_panel = {"name": "Exit Panel", "active": False, "components": {"RectTransform": full,
        "Image": {"color": "#00000099"}}, "children": [
    dark("Card", 0, 0, 620, 320, [
        text("Question", "Leave Rotorstrike?", 0, 80, 540, 60, size=40),
        button("Yes", "YES", -140, -60, 220, 76, "y", [ui("YesButton")], color="#7d2f2fff"),
        button("No", "NO", 140, -60, 220, 76, "n", [ui("NoButton")]),
    ])]}

canvas = {"name": "Menu Canvas", "components": {"Canvas": {"referenceResolution": [1280, 720]}, "RectTransform": {}},
          "children": [main_panel, mission_panel, option_panel, exit_panel]}

mp = "Menu Canvas/Main Panel"
manager = {"name": M, "components": {
    "UIMNger": {
        "Rander": "Menu Canvas/Option Panel/Card/Scheme Picture", "joy": "Scheme Joystick", "tlt": "Scheme Tilt",
        "a": "#1d3b5cff", "b": "#d08a1eff",
        "Tilt": "Menu Canvas/Option Panel/Card/Tilt", "Joystic": "Menu Canvas/Option Panel/Card/Joystick",
        "MainPanel": mp, "ExitPanel": "Menu Canvas/Exit Panel", "MissionPanel": panel, "OpionPanel": "Menu Canvas/Option Panel",
        "gazzel": "Stand/Gazzel", "warsong": "Stand/Warsong", "bomer": "Stand/Bomer", "cobra": "Stand/Cobra",
        "mi": "Stand/MI17", "AttackHeli": "Stand/Attack", "Apachii": "Stand/Apachi",
        "speed": mp + "/Stats/Speed", "HP": mp + "/Stats/HP", "Trunrate": mp + "/Stats/Trunrate",
        "Desicrption": mp + "/Stats/Desicrption", "H_name": mp + "/Stats/H_name",
        "level_name": panel + "/Level Name", "level_Desciption": panel + "/Level Description",
        "min": "Owned Helicopters",
        "plyer": heli,
        "jet": M + "/Jet", "helisound": M + "/Rotor",
        "snd": "Menu Canvas/Option Panel/Card/Sound", "msc": "Menu Canvas/Option Panel/Card/Music"},
    "MainUI": {"Maincanvas": "Menu Canvas", "Main": "Stand", "reward_panel": {"template": "templates/menu/RewardPanel.json"}},
    "starting_game": {"workhop": mp + "/Workshop", "store": mp + "/Hangar", "option": mp + "/Options",
                      "mission": mp + "/Missions", "Glow": mp + "/Glow"}},
    "children": [
        {"name": "Jet", "components": {"AudioSource": {"clip": "jet_fighter", "loop": True, "volume": 0.12, "playOnAwake": False}}},
        {"name": "Rotor", "components": {"AudioSource": {"clip": "engine_transport", "loop": True, "volume": 0.18, "playOnAwake": False}}}]}

level_list = {"name": "Level List", "components": {"LevelSelectionLogic": {
    "levelList": ["%s/Level %d" % (strip_path, n) for n in range(1, 31)]}}}

# Spawns the hangar and the workshop over the menu, and the exchange when dollars run short.
screens = {"name": "Screens", "components": {"gameobj": {"aa": {"template": "templates/menu/Exchange.json"}}}}

ads = {"name": "Advertising", "components": {"Advertising": {
    "onVideoFinished": [call(M, "MainUI", "Rewardvideocallback")]}}}

scene = {"includes": ["common/MenuBackdrop.json", "common/SoundBank.json"],
         "entities": [{"template": "templates/Tally.json"}, ads, stand, canvas, manager, level_list, screens,
                      {"template": "templates/menu/Settings.json", "active": False}]}

out = json.dumps(scene, indent=1)
header = """// Scene 0, "main menu": the chosen helicopter turning on its stand, its stats, the mission
// panel with the thirty levels, the options and the exit question. Made by a script from the
// helicopter templates (the stand copies their body and rotors): tools/content/main_menu.py
// writes this file; change the script, not the file.
// Keys: Return MISSIONS (and PLAY on the mission panel), Left/Right the helicopter, H hangar,
// W workshop, O options, X exit; Esc or pad B goes back, Backspace on the BACK buttons.
"""
open(root + "scenes/MainMenu.json", "w").write(header + out + "\n")
