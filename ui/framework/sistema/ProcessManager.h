#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Finds a running program by name, to bring its window to the front instead of starting it again.
class CProcessManager {
public:
    // With mostrarJanela, a hidden window counts too, and is shown.
    explicit CProcessManager(bool mostrarJanela = false) : m_mostrarJanela(mostrarJanela) {}

    // Returns how many there are.
    size_t CarregaProcessos();
    // The program's name without folder or extension, in any case. Loads the list when it is empty.
    bool AtivaProcesso(std::string_view nome);
    bool AtivaJanelaProcesso(int32_t pid) const;

private:
    struct PROCESS {
        std::string nome;
        int32_t pid;
    };

    std::vector<PROCESS> m_processos;
    bool m_mostrarJanela;
};
