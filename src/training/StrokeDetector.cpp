// placeholder, replaced by the training work
