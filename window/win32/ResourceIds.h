#pragma once

// The numbers of the program's Windows resources (redazo.rc) and of the commands of its
// accelerator table. Read by the resource compiler too: plain defines only.
#define REDAZO_ICON 1
#define REDAZO_BACKGROUND 101
#define REDAZO_FONT 102
#define REDAZO_ACCELERATORS 103

#define REDAZO_COMMAND_ESCAPE 201
#define REDAZO_COMMAND_F1 202
