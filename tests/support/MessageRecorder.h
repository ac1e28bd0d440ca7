#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "base/text/Mensagens.h"

// While it lives, takes the place of the user in front of the message boxes.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();

    // Queues the answer to a box that offers a choice. With none queued, the user declines.
    void Answer(Resposta answer);

    std::vector<CaixaMensagem> Boxes() const;
    std::vector<std::string> Texts() const;
    void Clear();

private:
    Resposta Show(const CaixaMensagem& box);

    mutable std::mutex mutex_;
    std::vector<CaixaMensagem> boxes_;
    std::deque<Resposta> answers_;
    ExibidorMensagens previous_;
};
