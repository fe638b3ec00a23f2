#!/usr/bin/env python3
"""Writes assets/Resources/gde_data.json from the designer table (designer.py).

Run from anywhere: python3 tools/gamedata/gen_gde_data.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import designer as d  # noqa: E402
import schema  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Resources", "gde_data.json")

DEFAULTS = {"int": 0, "float": 0.0, "bool": False, "string": "", "color": [0.0, 0.0, 0.0, 1.0],
            "string[]": []}


def fields_of(schema_name):
    for cls, _, fields in schema.RECORDS:
        if schema.schema_name(cls) == schema_name:
            return fields
    raise KeyError(schema_name)


def blank(schema_name):
    out = {}
    for name, kind in fields_of(schema_name):
        if kind.startswith("ref:"):
            out[name] = ""
        elif kind.startswith("list:"):
            out[name] = []
        else:
            out[name] = DEFAULTS[kind]
    return out


def price(base, tier):
    return int(round(base * (1 + d.TIER_STEP * tier) / 10.0) * 10)


def vehicles_and_items(items):
    counts = {"Truck": 6, "SmallCar": 6, "Plane": 6, "Forklift": 6, "ConstructionCrane": 1}
    for family, n in counts.items():
        v = d.VEHICLES[family]
        for i in range(1, n + 1):
            key = f"{family}{i}"
            rec = blank("Car")
            tier = i - 1
            rec.update({
                "isunlcok": tier == 0, "money": v["prices"][tier],
                "upDateMoney": price(v["upgrade"], tier),
                "speed": v["speed"] + v["speedStep"] * tier, "handl": v["handl"] + v["handlStep"] * tier,
                "speedAdd": v["speedAdd"], "handlAdd": v["handlAdd"],
                "icon": f"{family}/{i}", "toshow": key,
            })
            prefix = v["items"]
            if prefix:
                owner = f"{prefix}{i}"
                paints = [f"{owner}_Paint{j}" for j in range(1, 6)]
                wheels = [f"{owner}_Wheel{j}" for j in range(1, 6)]
                rec.update({"oldpaint": paints[0], "nowpaint": paints[0],
                            "oldwheel": wheels[0], "nowwheel": wheels[0],
                            "paint_list": paints, "wheel_list": wheels})
                if v["boards"]:
                    rec["borad_list"] = [f"{owner}_Borad{j}" for j in range(1, 6)]
                for j, (cost, colour) in enumerate(d.PAINTS):
                    it = blank("Item")
                    it.update({"isunlcok": j == 0, "money": price(cost, tier), "paintcolor": colour})
                    items[paints[j]] = it
                res, icons = d.WHEELS[prefix]
                for j in range(5):
                    it = blank("Item")
                    it.update({"isunlcok": j == 0, "money": price(d.WHEEL_PRICES[j], tier),
                               "resouce": res[j], "icon": icons[j], "paintcolor": [1.0, 1.0, 1.0, 1.0]})
                    items[wheels[j]] = it
                if v["boards"]:
                    for j in range(5):
                        it = blank("Item")
                        it.update({"isunlcok": j == 0, "money": price(d.BOARD_PRICES[j], tier),
                                   "resouce": f"Borad{j + 1}", "icon": f"Borad{j + 1}",
                                   "paintcolor": [1.0, 1.0, 1.0, 1.0]})
                        items[f"{owner}_Borad{j + 1}"] = it
            items[key] = rec


def level(number, time, t, unlocked, keys, cash, weather, tasks, icon):
    rec = blank("LevelData")
    rec.update({
        "isunlcok": unlocked, "levelNumber": number, "unlockMoney": keys, "hp": 100,
        "exmoney": cash, "weather": weather, "Time": time,
        "g3st": float(round(time * t["star3"])), "g2st": float(round(time * t["star2"])),
        "g1st": float(round(time * t["star1"])), "showName": f"Level {number}",
        "belongscene": "TwoCityScene", "mission1": tasks[0], "mission2": tasks[1],
        "mission3": tasks[2], "viewPath": icon,
    })
    return rec


def levels(items):
    c = d.CAREER
    for i in range(1, c["levels"] + 1):
        keys = 0 if i < c["keysFrom"] else 1 + (i - c["keysFrom"]) // c["keysStep"]
        items[f"CareerModeLevel{i}"] = level(
            i, c["time"] + c["timeStep"] * (i - 1), c, i == 1, keys,
            c["cashPerSecond"] + (i - 1) // c["cashStep"], d.CAREER_WEATHER[i - 1],
            d.CAREER_TASKS[(i - 1) % len(d.CAREER_TASKS)], str(i))
    k = d.CRANE
    for i in range(1, k["levels"] + 1):
        # The crane mode pays no cash; its levels open one after the other as they are won.
        items[f"ConstructionCrane_Level{i}"] = level(
            i, k["time"] + k["timeStep"] * (i - 1), k, i == 1, 0 if i == 1 else 1 + (i - 2) // k["keysStep"],
            0, 1 + (i - 1) % 4, d.CRANE_TASKS, str(i))
    for key, (time, tasks) in d.OTHER_LEVELS.items():
        items[key] = level(1, time, d.CAREER, True, 0, d.CAREER["cashPerSecond"], 1, tasks, "1")


def modes(items):
    for n, (key, name, show, cost, tween, family, first, info) in enumerate(d.MODES, start=1):
        rec = blank("ModeData")
        cars = [] if family is None else [
            f"{family}{i}" for i in range(1, 1 + (1 if family == "ConstructionCrane" else 6))]
        rec.update({"isunlcok": cost <= 0, "number": n, "nowlevel": 1, "money": cost,
                    "modeName": name, "modeName_Show": show, "clickPostMassage": tween,
                    "viewImage": key, "info": info, "nowCar": cars[0] if cars else "",
                    "nowLevelData": first, "Car_list": cars})
        items[key] = rec


def shop(items):
    for i in range(1, 7):
        rec = blank("Shop")
        rec.update({"isHot": i == d.HOT_CASH, "compare": d.CASH_PER_MISSING_KEY})
        items[f"cash{i}"] = rec
    for i in range(1, 7):
        rec = blank("Shop")
        rec["isHot"] = i == d.HOT_DIAMOND
        items[f"diamond{i}"] = rec
    for i, (keys, cost, hot) in enumerate(d.KEY_PACKS, start=1):
        rec = blank("Shop")
        rec.update({"isHot": hot, "RealMoney_Cash": cost, "token_TokenKey": keys})
        items[f"tokenKey{i}"] = rec


def achievements(items):
    for a, (name, icon, totals, rewards, text) in enumerate(d.ACHIEVEMENTS, start=1):
        stages = [f"achievement{a}_stage{s}" for s in range(1, 5)]
        if a <= 12:
            rec = blank("Achievement")
            rec.update({"achievementName": name, "nowStage": stages[0], "viewImage": icon,
                        "stage_list": stages})
            items[f"Achievement{a}"] = rec
        for s, key in enumerate(stages):
            st = blank("AchievementStage")
            st.update({"stageNumber": s + 1, "reward": rewards[s], "totalValue": float(totals[s]),
                       "achievementStageName": f"{name} {'I' * (s + 1) if s < 3 else 'IV'}",
                       "achievementDescribe": text.format(totals[s])})
            items[key] = st


def main():
    items = {}
    user = blank("UserData")
    user.update({**d.START, "nowlevel": 1, "nowMode": 1})
    items["UserData"] = user
    modes(items)
    vehicles_and_items(items)
    levels(items)
    shop(items)
    achievements(items)

    ordered = {}
    for sc, key in schema.item_keys():
        rec = items.pop(key)
        if set(rec) != {n for n, _ in fields_of(sc)}:
            raise SystemExit(f"{key}: fields differ from schema {sc}")
        ordered[key] = {"_schema": sc, **rec}
    if items:
        raise SystemExit(f"items outside the key list: {sorted(items)}")

    doc = {
        "schemas": {schema.schema_name(cls): {n: schema.resource_kind(k) for n, k in fields}
                    for cls, _, fields in schema.RECORDS},
        "items": ordered,
    }
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
