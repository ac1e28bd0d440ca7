#pragma once

#include <concepts>
#include <cstdint>
#include <optional>

#include "base/money/Moeda.h"
#include "ui/framework/controles/edicao/CFTecladoEdit.h"

// A box for an amount, a quantity or a rate. It shows "1234,50" while it has the focus, when every key is checked so
// that the text stays a number within its bounds, and "1.234,50" otherwise.
class CCFEditValor : public CCFTecladoEdit {
public:
    static constexpr int kSemLimite = -1;

    CCFEditValor() : CCFEditValor(2) {}
    explicit CCFEditValor(int decimais, int inteiros = 14);

    void SetDecimais(int decimais);
    int GetDecimais() const { return m_decimais; }
    // The most digits before the comma.
    void SetInteiros(int inteiros);
    void SetPodeNegativo(bool pode) { m_podeNegativo = pode; }
    // A digit from 1 to 9 typed into a full decimal part is inserted, instead of overwriting.
    void SetExcederDecimais(bool exceder) { m_excederDecimais = exceder; }

    // Only kept for the screen, which asks TemModoDuasQuatroCasas.
    void SetOpcao(bool primeira, bool duasQuatroCasas, bool terceira);
    void SetOpcaoEx(uint32_t opcoes);
    bool TemModoDuasQuatroCasas() const { return m_opcoes & kDuasQuatroCasas; }

    // Decimals that the box does not have are cut.
    void SetValor(CURRENCY valor);
    void SetValor(std::floating_point auto valor) { SetValor(DoubleParaCY(valor)); }
    CCFEditValor& operator=(CURRENCY valor);
    CURRENCY GetValor() const;
    CURRENCY GetValorComoCurrency() const { return GetValor(); }
    int32_t GetValorComoNumero() const { return CYParaInt32(GetValor()); }

protected:
    bool ProcessKeys(const MensagemTecla& mensagem) override;
    bool ProcessKeys(char caractere) override;
    void OnColar(std::string_view texto) override;
    void OnCut() override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    static constexpr uint32_t kDuasQuatroCasas = 2;

    struct Numero;
    Numero Analisa() const;
    bool PodeApagar(const Numero& numero) const;
    bool CabemInteiros(int digitos) const { return m_inteiros == kSemLimite || digitos <= m_inteiros; }
    bool OnDigito(const Numero& numero, char digito);
    bool OnDigitoInteiro(const Numero& numero, char digito);
    void OnVirgula(const Numero& numero);
    bool OnMenos(const Numero& numero);
    void Sobrescreve(std::string texto, int posicao, char digito);

    std::string AjustaDecimais(std::string texto) const;
    std::optional<std::string> AplicaLimites(std::string_view texto) const;
    void MostraSelecionado(std::string_view texto);
    void AjustaLargura();

    int m_decimais;
    int m_inteiros;
    uint32_t m_opcoes = 0;
    bool m_podeNegativo = false;
    bool m_excederDecimais = false;
};
