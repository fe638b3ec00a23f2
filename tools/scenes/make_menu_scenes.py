#!/usr/bin/env python3
"""Writes the menu scenes (splash, title, mode select, loading) and the overlay templates
(changer, fade canvas, exit dialog) from one description, so that ids, references and the
1280x720 layout stay consistent. Run from anywhere; writes under assets/."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
REF_RES = [1280, 720]


class File:
    def __init__(self):
        self.next_id = 1

    def id(self):
        i = self.next_id
        self.next_id += 1
        return i


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5),
         **extra):
    t = {"type": "RectTransform", "anchorMin": list(anchor_min),
         "anchorMax": list(anchor_max if anchor_max else anchor_min),
         "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}
    t.update(extra)
    return t


STRETCH = dict(anchor_min=(0, 0), anchor_max=(1, 1), size=(0, 0))


def obj(f, name, transform, components=(), children=(), active=True):
    o = {"id": f.id(), "name": name, "transform": transform}
    if not active:
        o["active"] = False
    comps = []
    for c in components:
        c = dict(c)
        c.setdefault("id", f.id())
        comps.append(c)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = list(children)
    return o


def comp(f, type_, **fields):
    c = {"id": f.id(), "type": type_}
    if fields:
        c["fields"] = fields
    return c


def canvas_root(f, name, order, children, extra=()):
    return obj(f, name, {"type": "RectTransform"},
               [comp(f, "Canvas", sortingOrder=order),
                comp(f, "CanvasScaler", uiScaleMode="ScaleWithScreenSize",
                     referenceResolution=REF_RES, matchWidthOrHeight=0.5), *extra],
               children)


def image(f, sprite=None, color=None, sliced=False, raycast=True, **more):
    fields = {}
    if sprite:
        fields["sprite"] = {"asset": sprite}
    if color:
        fields["color"] = color
    if sliced:
        fields["type"] = "Sliced"
    if not raycast:
        fields["raycastTarget"] = False
    fields.update(more)
    return comp(f, "Image", **fields)


def text(f, value, size, color=(1, 1, 1, 1), bold=True, align="MiddleCenter", **more):
    fields = {"text": value, "fontSize": size, "color": list(color), "alignment": align,
              "raycastTarget": False, "horizontalOverflow": "Overflow"}
    if bold:
        fields["font"] = "DejaVuSans-Bold"
    fields.update(more)
    return comp(f, "Text", **fields)


def calls(target_id, method):
    return [{"target": {"ref": target_id}, "method": method, "mode": "Void"}]


def label(f, value, size, pos=(0, 0), box=(400, 80), color=(1, 1, 1, 1), **more):
    return obj(f, "Label", rect(pos=pos, size=box), [text(f, value, size, color, **more)])


def button(f, name, sprite, transform, target_id, method, caption=None, icon=None,
           caption_size=40, icon_size=64, icon_pos=(0, 4), caption_pos=(0, 4)):
    img = image(f, sprite, sliced=sprite.startswith("UI/Button_"))
    children = []
    if icon:
        children.append(obj(f, "Icon", rect(pos=icon_pos, size=(icon_size, icon_size)),
                            [image(f, icon, raycast=False)]))
    if caption:
        children.append(obj(f, "Label", rect(anchor_min=(0, 0), anchor_max=(1, 1),
                                             pos=caption_pos, size=(0, 0)),
                            [text(f, caption, caption_size)]))
    # The click sound: the button's own event sounds play it on the same tap.
    sounds = comp(f, "EventSounds", useUIShowSound=True,
                  uiShowSound={"soundType": "Menu_Click01"})
    on_click = calls(sounds["id"], "VESKUIShow") + calls(target_id, method)
    return obj(f, name, transform,
               [img, comp(f, "Button", targetGraphic={"ref": img["id"]}, onClick=on_click),
                sounds],
               children)


def audio(f):
    return obj(f, "AudioManager", {"type": "Transform"}, [comp(f, "AudioManager")])


def tween(f, name, kind, start, target, hidden, show_time=0.4, hide_time=0.3, delay=0,
          show_ease="OutBack", hide_ease="InQuad"):
    """A named interface tween of a position ("uiPosition") or a scale ("uiScale")."""
    key = "Position" if kind == "uiPosition" else "Scale"
    fields = {"tweenName": name, "tweenType": kind, "showTime": show_time,
              "hideTime": hide_time, "showDelayTime": delay, "showEase": show_ease,
              "hideEase": hide_ease, "ignoreTimeScale": True,
              "showStart" + key: list(start), "showTarget" + key: list(target),
              ("hidePosition" if kind == "uiPosition" else "hideScale"): list(hidden)}
    return comp(f, "UITween", **fields)


def slide_in(f, name, start, target, delay):
    # Slides rather than grows: interface text keeps its size whatever the scale.
    return tween(f, name, "uiPosition", start, target, start, show_time=0.45, delay=delay)


def with_component(o, c):
    o.setdefault("components", []).append(c)
    return o


def write(rel, roots):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump({"objects": roots}, out, indent=1)
        out.write("\n")


NAVY = [0.106, 0.2, 0.345, 1]
INK = [0.08, 0.14, 0.24, 1]


# ---------------------------------------------------------------- splash

def splash():
    f = File()
    logo_image = image(f, None, color=[0, 0, 0, 0], raycast=False, preserveAspect=True)
    logo = obj(f, "Logo", rect(pos=(0, 10), size=(900, 504)), [logo_image], active=False)
    canvas = canvas_root(f, "Canvas", 0, [
        obj(f, "Background", rect(**STRETCH), [image(f, None, color=NAVY)]),
        logo,
    ])
    logos = [
        {"splashSprite": {"asset": "Splash/StudioLogo"}, "showDuration": 0.6,
         "keepDuration": 1.0, "hideDuration": 0.4},
        {"splashSprite": {"asset": "Splash/GameLogo"}, "showDuration": 0.6,
         "keepDuration": 1.2, "hideDuration": 0.5, "useScale": True},
    ]
    manager = obj(f, "SplashScreen", {"type": "Transform"},
                  [comp(f, "SplashScreen", splashImage={"ref": logo_image["id"]},
                        splashAnims=logos),
                   comp(f, "SetScreen")])
    write("Scenes/Spalsh_TVG.json", [canvas, manager])


# ---------------------------------------------------------------- title

def setting_row(f, name, icon, caption, y, on):
    return obj(f, name, rect(pos=(0, y), size=(440, 80)), [], [
        obj(f, "Icon", rect(pos=(-180, 0), size=(64, 64)),
            [image(f, icon, color=INK, raycast=False)]),
        obj(f, "Label", rect(pos=(-30, 0), size=(200, 60)),
            [text(f, caption, 34, INK, align="MiddleLeft")]),
        obj(f, "Switch", rect(pos=(160, 0), size=(128, 60)),
            [image(f, "UI/Switch_On" if on else "UI/Switch_Off")]),
    ])


def cover():
    f = File()
    manager_id = f.id()
    cover_comp = comp(f, "Cover")
    manager = {"id": manager_id, "name": "Cover", "transform": {"type": "Transform"},
               "components": [cover_comp,
                              comp(f, "CheckExitGame", exitGamePrefab={"asset": "ExitGame"})]}
    target = cover_comp["id"]
    title = obj(f, "Title",
                rect(anchor_min=(0.5, 1), pos=(0, -36), size=(820, 279), pivot=(0.5, 1)),
                [image(f, "UI/Title", raycast=False, preserveAspect=True),
                 tween(f, "Cover", "uiPosition", (0, 320, 0), (0, -36, 0), (0, 320, 0),
                       show_time=0.6)])
    play = button(f, "Play", "UI/Button_Green", rect(pos=(0, -40), size=(360, 120)), target,
                  "OnPlay", caption="PLAY", caption_size=54, caption_pos=(22, 6),
                  icon="UI/Icon_Play", icon_size=56, icon_pos=(-100, 6))
    settings = button(f, "Settings", "UI/RoundButton_Blue",
                      rect(anchor_min=(1, 1), pos=(-84, -84), size=(112, 112)), target,
                      "OnSetting", icon="UI/Icon_Settings", icon_size=66, icon_pos=(0, 3))
    help_button = button(f, "Help", "UI/RoundButton_Orange",
                         rect(anchor_min=(1, 1), pos=(-84, -212), size=(112, 112)), target,
                         "OnHelp", icon="UI/Icon_Help", icon_size=66, icon_pos=(0, 3))
    panel = obj(f, "CoverPanel", rect(**STRETCH), [], [
        title,
        with_component(play, slide_in(f, "Cover", (0, -500, 0), (0, -40, 0), 0.25)),
        with_component(settings, slide_in(f, "Cover", (200, -84, 0), (-84, -84, 0), 0.4)),
        with_component(help_button, slide_in(f, "Cover", (200, -212, 0), (-84, -212, 0), 0.5)),
        obj(f, "Version", rect(anchor_min=(1, 0), pos=(-20, 16), size=(300, 30), pivot=(1, 0)),
            [text(f, "v1.0", 20, (1, 1, 1, 0.8), bold=False, align="LowerRight")]),
    ])
    # Waits below the screen until its tween brings it in.
    setting = obj(f, "SettingPanel", rect(pos=(0, -900), size=(560, 420)),
                  [image(f, "UI/Panel", sliced=True),
                   tween(f, "Setting", "uiPosition", (0, -900, 0), (0, 0, 0), (0, -900, 0)),
                   comp(f, "EventSounds", useUIShowSound=True,
                        uiShowSound={"soundType": "Menu_Click01"})], [
        obj(f, "Header", rect(anchor_min=(0.5, 1), pos=(0, 0), size=(330, 84)),
            [image(f, "UI/PanelTitle", sliced=True)],
            [obj(f, "Label", rect(**STRETCH), [text(f, "SETTINGS", 38)])]),
        setting_row(f, "Sound", "UI/Icon_Sound", "Sound", 60, True),
        setting_row(f, "Music", "UI/Icon_Music", "Music", -40, True),
        obj(f, "Hint", rect(pos=(0, -140), size=(480, 50)),
            [text(f, "Tap a switch to turn it off or on.", 24, (0.3, 0.35, 0.45, 1),
                  bold=False)]),
        button(f, "Close", "UI/RoundButton_Red",
               rect(anchor_min=(1, 1), pos=(-14, -14), size=(84, 84)), target, "OnCloseSetting",
               icon="UI/Icon_Close", icon_size=44, icon_pos=(0, 3)),
    ])
    canvas = canvas_root(f, "Canvas", 0, [
        obj(f, "Background", rect(**STRETCH), [image(f, "UI/CoverBg", raycast=False)]),
        panel,
        setting,
    ])
    write("Scenes/Cover.json", [canvas, manager, audio(f)])


# ---------------------------------------------------------------- mode select

def mode_select():
    f = File()
    canvas_id = f.id()
    mode_comp = comp(f, "ModeSelectCanvas")
    children = [
        obj(f, "Background", rect(**STRETCH), [image(f, "UI/ModeSelectBg", raycast=False)]),
        obj(f, "Header", rect(anchor_min=(0.5, 1), pos=(0, -70), size=(460, 100)),
            [image(f, "UI/PanelTitle", sliced=True, raycast=False)],
            [obj(f, "Label", rect(**STRETCH, pos=(0, 3)), [text(f, "SELECT MODE", 46)])]),
        button(f, "Back", "UI/RoundButton_Blue",
               rect(anchor_min=(0, 1), pos=(84, -84), size=(112, 112)), mode_comp["id"], "OnBack",
               icon="UI/Icon_Back", icon_size=64, icon_pos=(0, 3)),
        # The mode buttons and their panels go here.
        obj(f, "Modes", rect(anchor_min=(0, 0), anchor_max=(1, 1), pos=(0, -40),
                             size=(-160, -280))),
    ]
    canvas = {"id": canvas_id, "name": "Canvas", "transform": {"type": "RectTransform"},
              "components": [comp(f, "Canvas", sortingOrder=0),
                             comp(f, "CanvasScaler", uiScaleMode="ScaleWithScreenSize",
                                  referenceResolution=REF_RES, matchWidthOrHeight=0.5),
                             mode_comp,
                             comp(f, "CheckExitGame", exitGamePrefab={"asset": "ExitGame"})],
              "children": children}
    write("Scenes/ModeSelect.json", [canvas, audio(f)])


# ---------------------------------------------------------------- loading

LOADING_TEXTS = [
    "Warming up the engines...",
    "Polishing the chrome on every truck...",
    "Stacking the containers, very carefully...",
    "Checking the tyre pressure...",
    "Tip: slow down before the slot - parking counts when the whole truck is inside.",
    "Tip: the crane swings less when you lift slowly.",
    "Tip: the forklift's boxes go to the area of their colour.",
    "Fuelling the cargo plane...",
    "Counting the coins in the glovebox...",
    "Tip: three stars come from finishing before the clock runs low.",
]


def loading():
    f = File()
    percent = text(f, "0%", 34)
    fill = image(f, "Loading/BarFill", raycast=False, type="Filled", fillMethod="Horizontal",
                 fillAmount=0)
    tips_image = image(f, "Loading/Tip1", raycast=False)
    truck = obj(f, "Truck", rect(pos=(-262, -66), size=(210, 105)),
                [image(f, "Loading/Truck", raycast=False)])
    blocks = []
    for i in range(8):
        blocks.append(obj(f, "Block%d" % i,
                          rect(size=(96, 96), localEulerAngles=[0, 0, -45 * i],
                               localScale=[1, 1, 1] if i == 0 else [0, 0, 0]),
                          [image(f, "Loading/SpinnerBlock", raycast=False)]))
    spinner = obj(f, "Spinner", rect(anchor_min=(1, 0), pos=(-86, 86), size=(96, 96)),
                  [], blocks)
    spinner["components"] = [comp(f, "LoadingCircle", turnSpeed=8,
                                  circleblocks=[{"ref": b["id"]} for b in blocks])]
    tip_text = obj(f, "TipText", rect(pos=(0, -196), size=(1100, 60)),
                   [text(f, LOADING_TEXTS[0], 28, bold=False),
                    comp(f, "ChangeText", strs=LOADING_TEXTS, changetime=2.5)])
    tips = obj(f, "Tips", rect(pos=(0, 150), size=(440, 272)), [tips_image])
    tips["components"].append(comp(f, "ChangeTips", tipsImage={"ref": tips_image["id"]},
                                   changetime=2.5,
                                   tipsSprite=[{"asset": "Loading/Tip%d" % i}
                                               for i in range(1, 5)]))
    bar = obj(f, "Bar", rect(pos=(0, -130), size=(640, 48)),
              [image(f, "Loading/BarBack", sliced=True, raycast=False)],
              [obj(f, "Fill", rect(**STRETCH), [fill])])
    canvas = canvas_root(f, "Canvas", 0, [
        obj(f, "Background", rect(**STRETCH), [image(f, "Loading/LoadingBg")]),
        tips,
        obj(f, "Title", rect(pos=(0, -76), size=(300, 50)),
            [text(f, "LOADING", 36)]),
        obj(f, "Percent", rect(pos=(250, -76), size=(140, 50)), [percent]),
        truck,
        bar,
        obj(f, "TipBand", rect(anchor_min=(0, 0.5), anchor_max=(1, 0.5), pos=(0, -196),
                               size=(0, 64)),
            [image(f, None, color=[0.04, 0.07, 0.13, 0.6], raycast=False)]),
        tip_text,
        spinner,
    ])
    loading_comp = comp(f, "Loading", LoadingText={"ref": percent["id"]},
                        LoadingImage={"ref": fill["id"]})
    manager = obj(f, "Loading", {"type": "Transform"},
                  [loading_comp,
                   comp(f, "LoadingAnimate", loading={"ref": loading_comp["id"]},
                        car={"ref": truck["id"]})])
    write("Scenes/Loading.json", [canvas, manager])


# ---------------------------------------------------------------- templates

def changer():
    f = File()
    raw = comp(f, "RawImage", color=[1, 1, 1, 0])
    screen = obj(f, "Screen", rect(**STRETCH), [raw])
    root = obj(f, "changer", {"type": "RectTransform"},
               [comp(f, "Canvas", sortingOrder=32767),
                comp(f, "ChangeScene", image={"asset": "UI/Changer"}, screen={"ref": raw["id"]})],
               [screen])
    write("Resources/changer.prefab.json", [root])


def fade_canvas():
    f = File()
    fader = image(f, None, color=[0, 0, 0, 0])
    root = obj(f, "FadeCanvas", {"type": "RectTransform"},
               [comp(f, "Canvas", sortingOrder=32766)],
               [obj(f, "Fader", rect(**STRETCH), [fader])])
    root["components"].append(comp(f, "FadeEffect", fader={"ref": fader["id"]}))
    write("Resources/FadeCanvas.prefab.json", [root])


def exit_dialog():
    f = File()
    root_id = f.id()
    dialog = comp(f, "ExitGame")
    target = dialog["id"]
    panel = obj(f, "Panel", rect(size=(680, 420)), [image(f, "UI/Panel", sliced=True)], [
        obj(f, "Header", rect(anchor_min=(0.5, 1), size=(360, 86)),
            [image(f, "UI/PanelTitle", sliced=True, raycast=False)],
            [obj(f, "Label", rect(**STRETCH, pos=(0, 3)), [text(f, "QUIT GAME?", 40)])]),
        obj(f, "Message", rect(pos=(0, 60), size=(600, 110)),
            [text(f, "Leaving already? Your trucks will wait\nfor you at the depot.", 30, INK,
                  bold=False, horizontalOverflow="Wrap")]),
        button(f, "Yes", "UI/Button_Red", rect(pos=(-150, -60), size=(260, 96)), target, "Yes",
               caption="QUIT", caption_size=38),
        button(f, "No", "UI/Button_Green", rect(pos=(150, -60), size=(260, 96)), target, "No",
               caption="PLAY ON", caption_size=38),
        button(f, "MoreGames", "UI/Button_Blue", rect(pos=(0, -160), size=(300, 84)), target,
               "ShowMoreGame", caption="MORE GAMES", caption_size=32),
    ])
    root = {"id": root_id, "name": "ExitGame", "transform": {"type": "RectTransform"},
            "components": [comp(f, "Canvas", sortingOrder=1000),
                           comp(f, "CanvasScaler", uiScaleMode="ScaleWithScreenSize",
                                referenceResolution=REF_RES, matchWidthOrHeight=0.5),
                           dialog],
            "children": [obj(f, "Dim", rect(**STRETCH), [image(f, None, color=[0, 0, 0, 0.6])]),
                         panel]}
    write("Resources/ExitGame.prefab.json", [root])


def sliced_sprites():
    borders = {"UI/Button_Green": 40, "UI/Button_Blue": 40, "UI/Button_Orange": 40,
               "UI/Button_Red": 40, "UI/Panel": 48, "UI/PanelTitle": 30}
    for path, b in borders.items():
        with open(os.path.join(ROOT, "Resources", path + ".sprite.json"), "w") as out:
            json.dump({"texture": path, "border": [b, b, b, b]}, out)
            out.write("\n")
    with open(os.path.join(ROOT, "Resources", "Loading/BarBack.sprite.json"), "w") as out:
        json.dump({"texture": "Loading/BarBack", "border": [26, 0, 26, 0]}, out)
        out.write("\n")


if __name__ == "__main__":
    splash()
    cover()
    mode_select()
    loading()
    changer()
    fade_canvas()
    exit_dialog()
    sliced_sprites()
