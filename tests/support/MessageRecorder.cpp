/*
 * Installs itself as the handler of message boxes, records each box it is shown and answers from a
 * queue. The handler captures this object, so the destructor puts the previous one back.
 */
#include "tests/support/MessageRecorder.h"

MessageRecorder::MessageRecorder()
    : previous_(SetExibidorMensagens([this](const CaixaMensagem& box) { return Show(box); })) {}

MessageRecorder::~MessageRecorder() {
    SetExibidorMensagens(std::move(previous_));
}

void MessageRecorder::Answer(Resposta answer) {
    const std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

std::vector<CaixaMensagem> MessageRecorder::Boxes() const {
    const std::lock_guard lock(mutex_);
    return boxes_;
}

std::vector<std::string> MessageRecorder::Texts() const {
    std::vector<std::string> texts;
    // Boxes takes the lock and returns a copy; locking here as well would deadlock, as the mutex
    // isn't recursive.
    for (const CaixaMensagem& box : Boxes())
        texts.push_back(box.texto);
    return texts;
}

void MessageRecorder::Clear() {
    const std::lock_guard lock(mutex_);
    // Only the record is emptied; queued answers stay.
    boxes_.clear();
}

Resposta MessageRecorder::Show(const CaixaMensagem& box) {
    const std::lock_guard lock(mutex_);
    boxes_.push_back(box);
    // A box with nothing but Ok uses up no answer, so the queue keeps it for the next box with a
    // choice.
    if (box.estilo.botoes == BotoesCaixa::Ok || answers_.empty())
        return RespostaDeRecusa(box.estilo.botoes);
    const Resposta answer = answers_.front();
    answers_.pop_front();
    return answer;
}
