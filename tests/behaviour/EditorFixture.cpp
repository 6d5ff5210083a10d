/*
 * Holds a processor and the editor its createEditor makes, and sets parameters the host's way,
 * converting plain values to 0..1 before notifying the host.
 */
#include "EditorFixture.h"

#include "PostedMessages.h"

#include <thread>

OpenEditor::OpenEditor()
{
    reopen();
}

OpenEditor::~OpenEditor()
{
    editor.reset();
    // Callbacks posted by the editor find it gone and do nothing.
    runMessageLoop();
}

void OpenEditor::reopen()
{
    editor.reset();
    editor.reset (dynamic_cast<Dorvaktemp24AudioProcessorEditor*> (processor.createEditor()));
}

void OpenEditor::set (const char* id, float plainValue)
{
    auto* p = processor.valueTreeState.getParameter (id);
    p->setValueNotifyingHost (p->convertTo0to1 (plainValue));
}

float OpenEditor::get (const char* id) const
{
    return processor.valueTreeState.getRawParameterValue (id)->load();
}

void OpenEditor::setFromAudioThread (const char* id, float plainValue)
{
    // Joined before returning, so the stored value is in place at once, while anything the change
    // posts waits for runMessageLoop.
    std::thread ([this, id, plainValue] { set (id, plainValue); }).join();
}

void OpenEditor::runMessageLoop()
{
    deliverPostedMessages();
}
