#pragma once

#include "PluginEditor.h"
#include "PluginProcessor.h"

#include <memory>

// One processor with its editor open, the way createEditor makes it. Parameters are set through
// the host path; the editor's controls follow through their attachments.
struct OpenEditor
{
    OpenEditor();
    ~OpenEditor();

    // Host path from the message thread: the attachment updates its control at once.
    void set (const char* id, float plainValue);
    float get (const char* id) const;

    // Host path from another thread, as automation arrives; the control follows only once the
    // message loop has run.
    void setFromAudioThread (const char* id, float plainValue);

    // Reopens the editor on the same processor (stored parameters restore the controls).
    void reopen();

    // Delivers the messages posted so far and those they post (see PostedMessages.h).
    static void runMessageLoop();

    Dorvaktemp24AudioProcessor processor;
    std::unique_ptr<Dorvaktemp24AudioProcessorEditor> editor;
};
