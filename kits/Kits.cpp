namespace kits { void RegisterKitTypes() {} }
