namespace game { void RegisterGameTypes() {} }
