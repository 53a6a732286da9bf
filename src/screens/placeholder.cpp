// The exercise screens.
