#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/CFDadosReg.h"
#include "data/access/CFBaseParaRotinas.h"

// Kinds of a report field, as the ERP's report generator takes them.
namespace TipoCampoRelatorio {
enum : uint16_t { Texto = 1, Data = 8, Valor = 32, Quantidade = 34 };
}

// Commands of the report generator.
namespace ComandoGerador {
enum : uint32_t {
    AbreRegistro = 1,
    FechaRegistro = 2,
    AbreLinhaSubordinada = 3,
    FechaLinhaSubordinada = 4,
    FimRegistros = 5,
    Fim = 6,
};
}

// A report field: its number in the generator, its kind, the width of its value (terminator included) and where the
// value comes from. Record fields are numbered from 101, subordinate-line fields from 201.
template <class Fonte>
struct CampoRelatorio {
    uint16_t numero;
    uint16_t tipo;
    uint16_t tamanho;
    std::string (*valor)(const Fonte&);
};

// Finds a field of a table by its number; null when the table has none.
template <class Fonte>
const CampoRelatorio<Fonte>* BuscaCampo(std::span<const CampoRelatorio<Fonte>> campos, uint16_t numero) {
    for (const CampoRelatorio<Fonte>& campo : campos)
        if (campo.numero == numero)
            return &campo;
    return nullptr;
}

// The kind of a field of a table; `padrao` for a number that the table lacks.
template <class Fonte>
uint16_t TipoNaTabela(std::span<const CampoRelatorio<Fonte>> campos, uint16_t numero,
                      uint16_t padrao = TipoCampoRelatorio::Texto) {
    const CampoRelatorio<Fonte>* campo = BuscaCampo(campos, numero);
    return campo != nullptr ? campo->tipo : padrao;
}

// Base of the management reports. The report is not laid out here: its rows are pushed, value by value, into the ERP's
// report generator, which asks for the fields that the user chose. A report loads its data in CarregaDados and calls
// AdicionaLinha once per row, having loaded that row into its members; the base turns the row into generator commands
// and values. One object serves one report.
class CCFRelatorioBase : public CCFBaseParaRotinas {
public:
    CCFRelatorioBase();
    ~CCFRelatorioBase() override;

    // The generator's output file, the company name printed on the report and the layout chosen in the generator.
    // E_INVALIDARG for a file name longer than the generator takes.
    HRESULT SetParametrosRelatorio(std::string_view nomeArquivo, std::string_view razaoSocial,
                                   std::string_view relatorioSelecionado);
    // Runs the report over `filtro`, which must outlive the call. 0 when rows were added, 99 when none was, else the
    // first failure.
    HRESULT GeraRelatorio(const CCFDadosRegBase* filtro);

    static constexpr HRESULT kSemLinhas = 99;

protected:
    // The report's three-letter code in the generator.
    virtual std::string GetComponente() const { return {}; }
    virtual HRESULT CarregaDados() { return E_NOTIMPL; }
    virtual bool EhCampoSubordinado(uint16_t) const { return false; }
    // Send the value of one field through AdicionaString, for the record `registro`.
    virtual HRESULT AdicionaCampo(uint16_t, int32_t) { return E_NOTIMPL; }
    virtual HRESULT AdicionaCampoSubordinado(uint16_t, int32_t) { return E_NOTIMPL; }

    // The batch output, which a report leaves by clearing batch mode at the start of CarregaDados.
    virtual int32_t GetQuantLinhas() { return 0; }
    virtual bool EhLinhaSubordinada(int32_t) { return false; }
    virtual void PreparaLinhas() {}
    virtual HRESULT GeraLinhas();
    virtual HRESULT DemonstraFiltros() { return S_OK; }

    // Adds the row that the report has loaded: a record, or in subordinate row mode a detail line of the open record.
    HRESULT AdicionaLinha();
    // Sends one value, and describes its field while the first record or the first subordinate line is being sent.
    // The first failure is kept, and ends the row and the report.
    HRESULT AdicionaString(uint16_t campo, std::string_view valor, uint16_t tamanho, uint16_t tipo);
    // An empty value for a field that has none in this row.
    HRESULT AdicionaVazio(uint16_t campo, uint16_t tipo = TipoCampoRelatorio::Texto) {
        return AdicionaString(campo, "", 1, tipo);
    }
    // The chosen fields, in the generator's order. Stops at the first that cannot be read.
    template <class F>
    HRESULT ParaCadaCampoEscolhido(F&& f) {
        for (uint32_t i = 0; i < m_quantCampos; ++i) {
            uint16_t campo = 0;
            CF_RETORNA_SE_FALHA(GetCampoEscolhido(static_cast<uint16_t>(i), &campo));
            f(campo);
        }
        return S_OK;
    }
    // Sends the value of a field of `campos` from `fonte`; a number that the table lacks gets an empty text of width 1,
    // described with `tipoSemValor`.
    template <class Fonte>
    HRESULT AdicionaDaTabela(std::span<const CampoRelatorio<Fonte>> campos, uint16_t numero, const Fonte& fonte,
                             uint16_t tipoSemValor = TipoCampoRelatorio::Texto) {
        const CampoRelatorio<Fonte>* campo = BuscaCampo(campos, numero);
        if (campo == nullptr)
            return AdicionaString(numero, "", 1, tipoSemValor);
        return AdicionaString(numero, campo->valor(fonte), campo->tamanho, campo->tipo);
    }

    const CCFDadosRegBase* GetFiltro() const { return m_filtro; }
    void SetModoLote(bool lote) { m_modoLote = lote; }
    void SetModoLinhaSubordinada(bool subordinada) { m_modoLinhaSubordinada = subordinada; }
    void SetCamposSubordinadosEscolhidos(bool escolhidos) { m_camposSubordinadosEscolhidos = escolhidos; }
    bool GetCamposSubordinadosEscolhidos() const { return m_camposSubordinadosEscolhidos; }
    uint16_t GetQuantCampos() const { return m_quantCampos; }
    // Whether the generator takes detail lines under a record; without them every row is a record.
    bool GetUtilizaLinhaSubordinada() const { return m_utilizaLinhaSubordinada; }
    // The chosen field at a position, 0 to GetQuantCampos() - 1.
    HRESULT GetCampoEscolhido(uint16_t posicao, uint16_t* campo);
    int32_t GetLinhasAdicionadas() const { return m_linhasAdicionadas; }

private:
    HRESULT Executa(const CCFDadosRegBase* filtro);
    // The rows, loaded and sent.
    HRESULT Preenche();
    // Before each row: TrabalhoCancelado once whoever waits for the report asks it to stop.
    HRESULT Prossegue(uint64_t feitas, uint64_t total);
    HRESULT FechaRegistro();
    HRESULT AdicionaCamposEscolhidos(bool todosSubordinados);
    HRESULT AdicionaLinhaSubordinada();

    const CCFDadosRegBase* m_filtro = nullptr;
    uint16_t m_quantCampos = 0;
    bool m_descreveCampos = false;
    bool m_descreveCamposSubordinados = false;
    bool m_utilizaLinhaSubordinada = false;
    bool m_camposSubordinadosEscolhidos = false;
    std::string m_nomeArquivo;
    std::string m_razaoSocial;
    std::string m_relatorioSelecionado;
    std::string m_modulo;
    int32_t m_registroAtual = 0;
    int32_t m_linhasAdicionadas = 0;
    bool m_modoLote = false;
    bool m_modoLinhaSubordinada = false;
    bool m_registroAberto = false;
    HRESULT m_falhaValores = S_OK;
};
