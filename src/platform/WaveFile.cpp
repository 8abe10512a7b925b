// placeholder, replaced by the mixer work
