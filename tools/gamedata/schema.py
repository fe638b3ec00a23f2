"""The game-data schemas and the item keys of the resource "gde_data".

One table serves both generators: gen_records.py writes the record classes and GDEItemKeys
from it, gen_gde_data.py writes the resource's schema descriptions and checks every item
against it. Field order is declaration order.

Kinds: int, float, bool, string, color, string[] (list of texts), ref:<Class> (the key of
another record), list:<Class> (a list of such keys).
"""

RECORDS = [
    ("GDEUserDataData", "The player: currencies and what is chosen now.", [
        ("money", "int"), ("tokenKey", "int"), ("diamond", "int"), ("nowlevel", "int"),
        ("nowMode", "int"), ("nowcar", "string"), ("nowScene", "string"),
    ]),
    ("GDEModeDataData", "One play mode, \"Mode1\" to \"Mode6\".", [
        ("isunlcok", "bool"), ("number", "int"), ("nowlevel", "int"), ("money", "int"),
        ("modeName", "string"), ("modeName_Show", "string"), ("clickPostMassage", "string"),
        ("viewImage", "string"), ("info", "string"), ("nowCar", "ref:GDECarData"),
        ("nowLevelData", "ref:GDELevelDataData"), ("Car_list", "list:GDECarData"),
    ]),
    ("GDELevelDataData", "One level of a mode: its limits, thresholds and the player's result.", [
        ("isunlcok", "bool"), ("isCompleted", "bool"), ("levelNumber", "int"),
        ("unlockMoney", "int"), ("hp", "int"), ("nowStars", "int"), ("money", "int"),
        ("exmoney", "int"), ("weather", "int"), ("Time", "float"), ("g3st", "float"),
        ("g2st", "float"), ("g1st", "float"), ("best", "float"), ("showName", "string"),
        ("belongscene", "string"), ("mission1", "string"), ("mission2", "string"),
        ("mission3", "string"), ("viewPath", "string"),
    ]),
    ("GDECarData", "One vehicle of the garage with its upgrades and its paint and wheel choices.", [
        ("isunlcok", "bool"), ("money", "int"), ("nowLanLevel", "int"), ("nowLevel", "int"),
        ("upDateMoney", "int"), ("speed", "float"), ("handl", "float"), ("speedAdd", "float"),
        ("handlAdd", "float"), ("icon", "string"), ("toshow", "string"),
        ("oldpaint", "ref:GDEItemData"), ("oldwheel", "ref:GDEItemData"),
        ("nowpaint", "ref:GDEItemData"), ("nowwheel", "ref:GDEItemData"),
        ("paint_list", "list:GDEItemData"), ("wheel_list", "list:GDEItemData"),
        ("borad_list", "list:GDEItemData"),
    ]),
    ("GDEItemData", "One garage item: a paint, a set of wheels or a side board.", [
        ("isunlcok", "bool"), ("money", "int"), ("resouce", "string"), ("icon", "string"),
        ("paintcolor", "color"),
    ]),
    ("GDEShopData", "One shop entry: a pack of cash, diamonds or keys.", [
        ("isHot", "bool"), ("RealMoney_Cash", "int"), ("token_TokenKey", "int"),
        ("compare", "float"),
    ]),
    ("GDEAchievementData", "One achievement: its progress and its stages.", [
        ("nowValue", "float"), ("achievementName", "string"), ("nowStage", "string"),
        ("viewImage", "string"), ("stage_list", "string[]"),
    ]),
    ("GDEAchievementStageData", "One stage of an achievement: its target and reward.", [
        ("haveGet", "bool"), ("stageNumber", "int"), ("reward", "int"), ("totalValue", "float"),
        ("nowValue", "float"), ("achievementStageName", "string"),
        ("achievementDescribe", "string"),
    ]),
    ("GDESceneDataData", "One map of the map-choice screen.", [
        ("isunlcok", "bool"), ("money", "int"), ("itemSkin", "int"), ("light", "float"),
        ("sceneName", "string"), ("viewImage", "string"), ("roadTexture", "string"),
        ("cliffTexture", "string"), ("groundTexture", "string"), ("twoTexture", "string"),
        ("bottomTexture", "string"), ("skymat", "string"), ("info", "string"),
        ("sceneShowName", "string"), ("lightColor", "color"), ("skyColor", "color"),
    ]),
]


def schema_name(class_name):
    """GDECarData -> Car: the class name without "GDE" in front and "Data" behind."""
    name = class_name
    if name.startswith("GDE"):
        name = name[3:]
    if name.endswith("Data"):
        name = name[:-4]
    return name


def resource_kind(kind):
    """The kind as the resource's schema description writes it."""
    if kind.startswith("ref:"):
        return schema_name(kind[4:])
    if kind.startswith("list:"):
        return schema_name(kind[5:]) + "[]"
    return kind


def item_keys():
    """(schema, key) for each of the 378 items, in resource order."""
    keys = [("UserData", "UserData")]
    keys += [("ModeData", f"Mode{i}") for i in range(1, 7)]
    for family in ("Truck", "SmallCar", "Plane", "Forklift"):
        keys += [("Car", f"{family}{i}") for i in range(1, 7)]
    keys.append(("Car", "ConstructionCrane1"))
    for part in ("Paint", "Wheel", "Borad"):
        keys += [("Item", f"car{c}_{part}{i}") for c in range(1, 7) for i in range(1, 6)]
    for family in ("SmallCar", "Forklift"):
        for part in ("Paint", "Wheel"):
            keys += [("Item", f"{family}{c}_{part}{i}") for c in range(1, 7) for i in range(1, 6)]
    keys += [("LevelData", f"CareerModeLevel{i}") for i in range(1, 31)]
    keys += [("LevelData", f"ConstructionCrane_Level{i}") for i in range(1, 21)]
    keys += [("LevelData", f"{m}_Level1") for m in ("SmallCar", "Truck", "Forklift", "Plane")]
    for kind in ("cash", "diamond", "tokenKey"):
        keys += [("Shop", f"{kind}{i}") for i in range(1, 7)]
    keys += [("Achievement", f"Achievement{i}") for i in range(1, 13)]
    keys += [("AchievementStage", f"achievement{a}_stage{s}")
             for a in range(1, 14) for s in range(1, 5)]
    assert len(keys) == 378, len(keys)
    return keys
