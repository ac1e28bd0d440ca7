#include "ui/framework/sistema/ProcessManager.h"

#include "platform/Cp1252.h"
#include "platform/ProcessList.h"
#include "ui/framework/sistema/AreaTrabalho.h"

size_t CProcessManager::CarregaProcessos() {
    m_processos.clear();
    for (const auto& [pid, programa] : platform::ListProcesses())
        m_processos.push_back({Cp1252::ToLower(programa.substr(0, programa.find('.'))), pid});
    return m_processos.size();
}

bool CProcessManager::AtivaProcesso(std::string_view nome) {
    if (m_processos.empty())
        CarregaProcessos();
    const auto achado = std::ranges::find(m_processos, Cp1252::ToLower(nome), &PROCESS::nome);
    return achado != m_processos.end() && AtivaJanelaProcesso(achado->pid);
}

bool CProcessManager::AtivaJanelaProcesso(int32_t pid) const {
    return TrazJanelaParaFrente(pid, m_mostrarJanela);
}
