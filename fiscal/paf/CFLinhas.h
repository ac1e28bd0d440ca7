#pragma once

#include <deque>
#include <map>

#include "fiscal/paf/Leiaute.h"

// The lines of a file or of one of its blocks, counted by record type.
class CCFLinhas {
public:
    using Contagens = std::map<std::string, int64_t, std::less<>>;

    template <const auto& tabela>
    void Adiciona(const auto&... dados) {
        AdicionaPronta(tabela.tipo, Compoe<tabela>(dados...));
    }

    // For an opening record, whose content depends on what follows it.
    template <const auto& tabela>
    void AdicionaNoInicio(const auto&... dados) {
        AdicionaProntaNoInicio(tabela.tipo, Compoe<tabela>(dados...));
    }

    // A line for these lines, to be changed before AdicionaPronta: a number that does not fit is kept as theirs.
    template <const auto& tabela>
    std::string Compoe(const auto&... dados) {
        return Leiaute::Linha<tabela>(m_excesso, dados...);
    }

    // The first number of these lines that did not fit its field. Lines that have one must not be written.
    const std::optional<Leiaute::Excesso>& GetExcesso() const { return m_excesso; }

    // A line that is already composed, without its end.
    void AdicionaPronta(std::string_view tipo, std::string linha);
    void AdicionaProntaNoInicio(std::string_view tipo, std::string linha);

    // Moves the lines of `outras` to the end of these.
    void Anexa(CCFLinhas&& outras);

    // By the bytes of the table's Chave fields; equal lines keep their order. All lines must be of that record.
    template <const auto& tabela>
    CCFLinhas& Ordena() {
        static_assert(tabela.separador == '\0', "only fixed-width lines have their keys at known places");
        OrdenaPorChaves(tabela.tipo.size(), tabela.campos);
        return *this;
    }

    int64_t GetQuantidade() const { return std::ssize(m_linhas); }
    int64_t GetQuantidade(std::string_view tipo) const;
    const Contagens& GetContagens() const { return m_contagens; }

    auto begin() const { return m_linhas.begin(); }
    auto end() const { return m_linhas.end(); }

private:
    void Conta(std::string_view tipo, int64_t linhas);
    void OrdenaPorChaves(size_t inicio, std::span<const Leiaute::Campo> campos);

    std::deque<std::string> m_linhas;
    Contagens m_contagens;
    std::optional<Leiaute::Excesso> m_excesso;
};
