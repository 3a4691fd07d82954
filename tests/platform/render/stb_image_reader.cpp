// The tests read back the pictures that the game writes.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
