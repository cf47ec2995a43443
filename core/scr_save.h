#pragma once
// The six progress files in the per-user save folder, one decimal number per line, no header:
// a value's meaning is its line number.
//   "_save.txt"          14 lifetime counters and permanent upgrades
//   "_options.txt"       6 options
//   "_maps.txt"          14 map unlock states
//   "_maps_records.txt"  14 best times, in seconds (frames in memory)
//   "_weapons.txt"       199 weapon unlock states
//   "_mega.txt"          99 boss flags
// The six are replaced as one set, so a crash at any moment of a save leaves the whole old set
// or the whole new one: gold is never spent on disk without the map or upgrade it bought.
// Loading never fails: a line that is missing, not a finite number, beyond what play can reach,
// or a fraction where play makes only whole numbers keeps its default, and a file with any such
// line is first kept as "<name>.bad", so no progress is thrown away unseen. A save writes every value inside its range.
// A save folder that can't be read or written is told once on stderr and on the main menu; a
// file that is there but can't be read stops every save of the launch, so it is never
// written over with defaults.
#include <string>
#include <vector>

class Game;
struct Globals;

// Writes all six files, unless saving is off for the launch. The frame only makes their text;
// the saver writes them (platform/saver.h), at once or while the frames go on.
void scr_save(Game& g);
// Takes in how the saver's last set went: a failure is told, a success ends the complaint.
// Every frame does, so the main menu's line shows as soon as the saver reports.
void scr_save_outcome(Game& g);
// Waits for the saver to write what it was given, then takes in how it went.
void scr_save_wait(Game& g);
// Reads each of the six files that exists; "_save.txt" existing means the first start is over.
void scr_load(Game& g);

// The file names, in the order they are written and read.
std::vector<std::string> save_file_names();
