// Recording audio output for tests (not built yet).
