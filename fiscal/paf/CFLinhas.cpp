/*
 * Keeps composed lines together with a count by record type; adding and joining update both, and
 * sorting moves lines without touching the counts.
 */
#include "fiscal/paf/CFLinhas.h"

void CCFLinhas::AdicionaPronta(std::string_view tipo, std::string linha) {
    m_linhas.push_back(std::move(linha));
    Conta(tipo, 1);
}

void CCFLinhas::AdicionaProntaNoInicio(std::string_view tipo, std::string linha) {
    m_linhas.push_front(std::move(linha));
    Conta(tipo, 1);
}

void CCFLinhas::Anexa(CCFLinhas&& outras) {
    std::ranges::move(outras.m_linhas, std::back_inserter(m_linhas));
    for (const auto& [tipo, linhas] : outras.m_contagens)
        Conta(tipo, linhas);
    // The first number that did not fit is the one kept, so an earlier one here prevails over that
    // of the appended lines.
    if (!m_excesso)
        m_excesso = std::move(outras.m_excesso);
    outras = {};
}

int64_t CCFLinhas::GetQuantidade(std::string_view tipo) const {
    const auto contagem = m_contagens.find(tipo);
    return contagem == m_contagens.end() ? 0 : contagem->second;
}

void CCFLinhas::Conta(std::string_view tipo, int64_t linhas) {
    m_contagens[std::string(tipo)] += linhas;
}

// Offsets are the sum of the widths before a field: from a start of 3, widths 14 and 6 put the
// fields at 3 and 17. Each line must reach its key offsets, as compare throws beyond the end.
void CCFLinhas::OrdenaPorChaves(size_t inicio, std::span<const Leiaute::Campo> campos) {
    std::vector<std::pair<size_t, size_t>> chaves;  // offset and width
    for (const Leiaute::Campo& campo : campos) {
        if (campo.chave)
            chaves.emplace_back(inicio, campo.largura);
        inicio += campo.largura;
    }
    const auto precede = [&](const std::string& a, const std::string& b) {
        for (const auto& [posicao, largura] : chaves) {
            if (const int ordem = a.compare(posicao, largura, b, posicao, largura); ordem != 0)
                return ordem < 0;
        }
        return false;
    };
    // Documents are mostly read in the order of their counters.
    if (!std::ranges::is_sorted(m_linhas, precede))
        std::ranges::stable_sort(m_linhas, precede);
}
