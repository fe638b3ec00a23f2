"""The designer's table for "gde_data": starting values, prices, curves and texts.

gen_gde_data.py turns it into the 378 items. Prices grow with a vehicle's tier, levels grow
longer and pay more as they go, star thresholds are seconds of time left (3 > 2 > 1 stars).
"""

# A new player can unlock career level 2 with keys, one mode with diamonds, and a paint or an
# upgrade with cash from the start.
START = {"money": 1000, "tokenKey": 3, "diamond": 20, "nowcar": "Truck1"}

# key, modeName (prefix of its level keys), modeName_Show (folder under Level/), unlock price
# in diamonds, tween shown on its button, vehicle family, first level key, intro text.
MODES = [
    ("Mode1", "CareerMode", "STORYLINE", 0, "CareerModePanel", None, "CareerModeLevel1",
     "Thirty jobs across the city: park, deliver and load against the clock. "
     "Earn stars and keys to open the next job."),
    ("Mode2", "SmallCar", "SportsCar Mode", 20, "EndlessModePanel", "SmallCar", "SmallCar_Level1",
     "Race a small car through the rings. Every ring adds time, and the next one is "
     "farther away."),
    ("Mode3", "Truck", "Truck Mode", 30, "EndlessModePanel", "Truck", "Truck_Level1",
     "Pick up swap bodies and drop them where they are needed. Take your time: the clock "
     "counts up."),
    ("Mode4", "Forklift", "Forklift Mode", 30, "EndlessModePanel", "Forklift", "Forklift_Level1",
     "Bring every coloured box to the area of its colour before the time runs out."),
    ("Mode5", "Plane", "Aircraft Mode", 40, "EndlessModePanel", "Plane", "Plane_Level1",
     "Fly the cargo plane through the checkpoint rings and collect the small stars on the way."),
    ("Mode6", "ConstructionCrane", "Crane Mode", 50, "CraneModePanel", "ConstructionCrane",
     "ConstructionCrane_Level1",
     "Twenty building sites: lift the containers with the crane and stack them in their areas."),
]

# Vehicle families: price of each of the six (the first is owned), first upgrade price, top
# speed, steering angle, and what one upgrade step adds to each.
VEHICLES = {
    "Truck": {"prices": [0, 1500, 3000, 5000, 8000, 12000], "upgrade": 250,
              "speed": 80.0, "speedStep": 6.0, "handl": 28.0, "handlStep": 1.0,
              "speedAdd": 3.0, "handlAdd": 0.6, "items": "car", "boards": True},
    "SmallCar": {"prices": [0, 1200, 2500, 4200, 6500, 10000], "upgrade": 200,
                 "speed": 110.0, "speedStep": 8.0, "handl": 34.0, "handlStep": 1.0,
                 "speedAdd": 4.0, "handlAdd": 0.8, "items": "SmallCar", "boards": False},
    "Plane": {"prices": [0, 2000, 4000, 7000, 11000, 16000], "upgrade": 300,
              "speed": 160.0, "speedStep": 12.0, "handl": 30.0, "handlStep": 1.5,
              "speedAdd": 6.0, "handlAdd": 0.8, "items": None, "boards": False},
    "Forklift": {"prices": [0, 1000, 2200, 3800, 6000, 9000], "upgrade": 180,
                 "speed": 25.0, "speedStep": 2.0, "handl": 40.0, "handlStep": 1.0,
                 "speedAdd": 1.5, "handlAdd": 0.8, "items": "Forklift", "boards": False},
    "ConstructionCrane": {"prices": [0], "upgrade": 400,
                          "speed": 40.0, "speedStep": 0.0, "handl": 30.0, "handlStep": 0.0,
                          "speedAdd": 2.0, "handlAdd": 0.5, "items": None, "boards": False},
}

# Five paints per vehicle, the first owned; prices grow with the paint and the vehicle tier.
PAINTS = [
    (0, [1.0, 1.0, 1.0, 1.0]),        # white
    (300, [0.85, 0.12, 0.12, 1.0]),   # red
    (450, [0.10, 0.35, 0.85, 1.0]),   # blue
    (650, [1.0, 0.78, 0.05, 1.0]),    # yellow
    (900, [0.10, 0.10, 0.10, 1.0]),   # black
]
WHEEL_PRICES = [0, 400, 600, 850, 1200]
BOARD_PRICES = [0, 350, 550, 800, 1100]
TIER_STEP = 0.25  # each vehicle tier costs a quarter more per item

# Per family: the wheel resource (template or texture) and icon names, i = 1..5.
WHEELS = {
    "car": (["Wheel01", "wheel02", "Wheel03", "Wheel04", "Wheel05"],
            [f"Wheel_Truck_0{i}" for i in range(1, 6)]),
    "SmallCar": ([f"wheel0{i}" for i in range(1, 6)],
                 [f"Wheel_SamllCar_0{i}" for i in range(1, 6)]),
    "Forklift": ([f"Forklift_wheel0{i}" for i in range(1, 6)],
                 [f"Forklift_wheel0{i}" for i in range(1, 6)]),
}

CAREER = {"levels": 30, "time": 120.0, "timeStep": 6.0,
          "star3": 0.45, "star2": 0.30, "star1": 0.12,
          "cashPerSecond": 3, "cashStep": 4,   # +1 cash per second every 4 levels
          "keysFrom": 2, "keysStep": 5}        # 1 key for level 2, one more every 5 levels
CRANE = {"levels": 20, "time": 180.0, "timeStep": 10.0,
         "star3": 0.40, "star2": 0.25, "star1": 0.10, "keysStep": 5}
# Weather by career level: clear days first, rain and snow later (1..5; 0 is random).
CAREER_WEATHER = [1] * 8 + [1, 2, 1, 3, 2, 1, 2, 3, 1, 2] + [3, 4, 2, 5, 3, 4, 1, 5, 4, 5, 3, 4]

CAREER_TASKS = [
    ("Drive to the marked parking slot.", "Park inside the lines.", "Do not crash."),
    ("Pick up the passengers at the bus stop.", "Bring them to the station.", "Park the bus."),
    ("Fetch the cargo at the warehouse.", "Deliver it to the market.", "Park at the gate."),
    ("Fill up at the gas station.", "Drive to the airport.", "Park beside the plane."),
    ("Collect the parcel at the post office.", "Drop it at the harbour.", "Back into the slot."),
    ("Follow the arrow through the old town.", "Mind the traffic.", "Park at the hospital."),
]
CRANE_TASKS = ("Lift each container with the crane.", "Stack them in their areas.",
               "Fold the crane when you are done.")
OTHER_LEVELS = {
    "SmallCar_Level1": (60.0, ("Drive through the rings.", "Each ring adds time.",
                               "Go as far as you can.")),
    "Truck_Level1": (600.0, ("Pick up the swap body.", "Drop it at its area.",
                             "Move every body.")),
    "Forklift_Level1": (240.0, ("Lift the coloured boxes.", "Bring each to its colour.",
                                "Deliver them all.")),
    "Plane_Level1": (90.0, ("Fly through the checkpoint rings.", "Collect the small stars.",
                            "Do not crash.")),
}

# Shop: key packs for cash (keys, cash price, hot); the cash rate of one missing key.
KEY_PACKS = [(1, 250, False), (3, 700, False), (5, 1100, True),
             (10, 2000, False), (20, 3800, False), (50, 9000, False)]
CASH_PER_MISSING_KEY = 300.0
HOT_CASH, HOT_DIAMOND = 3, 3

# Achievements: name, icon, stage totals, stage rewards, the stage texts ({0} is the total).
ACHIEVEMENTS = [
    ("Career Climber", "1", [5, 10, 20, 30], [300, 800, 2000, 5000],
     "Unlock {0} career levels"),
    ("Crane Master", "2", [3, 8, 14, 20], [300, 800, 2000, 5000],
     "Complete {0} crane levels"),
    ("Star Catcher", "3", [20, 60, 150, 300], [200, 600, 1500, 4000],
     "Collect {0} stars in the plane mode"),
    ("Ring Pilot", "4", [10, 40, 100, 250], [200, 600, 1500, 4000],
     "Fly through {0} checkpoints"),
    ("Long Haul", "5", [5, 20, 60, 150], [200, 600, 1500, 4000],
     "Drive {0} km in the truck mode"),
    ("Regular", "6", [2, 4, 6, 7], [200, 400, 800, 1500],
     "Collect the daily bonus on {0} days"),
    ("Box Mover", "7", [10, 40, 100, 250], [200, 600, 1500, 4000],
     "Deliver {0} boxes with the forklift"),
    ("Colour Sorter", "8", [5, 10, 20, 40], [200, 600, 1500, 4000],
     "Deliver {0} boxes to the colour area of this stage"),
    ("Checkpoint Hunter", "9", [20, 80, 200, 500], [200, 600, 1500, 4000],
     "Pass {0} small-car checkpoints"),
    ("Best Run", "10", [5, 10, 20, 35], [300, 800, 2000, 5000],
     "Pass {0} checkpoints in one small-car run"),
    ("Big Spender", "11", [2000, 10000, 40000, 100000], [200, 800, 3000, 8000],
     "Spend {0} cash"),
    ("Collector", "12", [2, 5, 10, 20], [300, 800, 2000, 5000],
     "Own {0} vehicles"),
    ("Explorer", "12", [1, 3, 6, 10], [200, 500, 1200, 3000],
     "Play {0} different modes"),
]
