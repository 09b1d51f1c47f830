// Linux audio output (not built yet).
