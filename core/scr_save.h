#pragma once
// The six progress files in the per-user save folder, one decimal number per line, no header:
// a value's meaning is its line number.
//   "_save.txt"          14 lifetime counters and permanent upgrades
//   "_options.txt"       6 options
//   "_maps.txt"          14 map unlock states
//   "_maps_records.txt"  14 best times, in seconds (frames in memory)
//   "_weapons.txt"       199 weapon unlock states
//   "_mega.txt"          99 boss flags
// Every file is replaced atomically, so a crash mid-save leaves the old file or the new one.
// Loading never fails: a line that is missing or not a finite number keeps its default, a value
// that would break the game is made safe, and a file with any such line is first kept as
// "<name>.bad", so no progress is thrown away unseen.
#include <string>
#include <vector>

class Game;
struct Globals;

// Writes all six files.
void scr_save(Game& g);
// Reads each of the six files that exists; "_save.txt" existing means the first start is over.
void scr_load(Game& g);

// The file names, in the order they are written and read.
std::vector<std::string> save_file_names();
