// The message boxes that every subsystem may call.
#pragma once

// Called by the toolkit's error reports: a system-modal box captioned
// "Error..." with OK; returns when dismissed.
void ShowErrorBox(const char* text);

// Called for notices to the player: an information box captioned
// "Attention!" owned by the main window; returns when dismissed.
void ShowNotice(const char* text);

// Questions captioned "Attention...": 1 Yes, 0 No, -1 anything else.
int AskYesNoCancel(const char* text);
int AskYesNo(const char* text);
