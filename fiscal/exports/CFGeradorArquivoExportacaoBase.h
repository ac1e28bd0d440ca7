#pragma once

#include <memory>
#include <string>

#include "data/records/exportacao/CFDadosExportacao.h"
#include "fiscal/paf/CFGeradorArquivo.h"

class CCFLinhas;

// A file whose lines follow an export layout that the user defined: fixed widths when the layout has no separator,
// else the separator between the fields. The subclasses read what they export and compose its lines from the pieces
// that the Append formatters make; this class names, writes and replaces the file. It carries no signature.
//
// After a failure there is no new file, and the connection's last error holds the reason.
class CCFGeradorArquivoExportacaoBase : public CCFGeradorArquivo {
public:
    // The callers zero the reserved bytes.
    struct REG_PARAMETROS_BASE {
        uint32_t ulPonteiroFilial = 0;
        uint32_t ulPonteiro = 0;     // products: the price table; coupons: the fiscal printer, 0 for all
        uint32_t ulDataInicial = 0;  // coupons only: movement dates, yyyymmdd
        uint32_t ulDataFinal = 0;
        char cFiller[16] = {};
    };

    // What a subclass reads for the layout's fields.
    struct REG_LEITURA_BASE {
        virtual ~REG_LEITURA_BASE() = default;
    };

    // The layout stays the caller's, and must outlive the call.
    bool GerarArquivo(const REG_PARAMETROS_BASE* parametros, const CCFDadosExportacao* exportacao);

    // Fixed at the first call once the layout is known, so that one generator always writes to one name: the layout's
    // code, then the date and time as ddmmyyyyhhmmss.
    std::string GetNomeArquivo() override;

    // A piece is never longer than this.
    static constexpr int kTamanhoMaximoCampo = 259;

protected:
    HRESULT OnFinaliza() override;

    virtual bool GerarDados(CCFLinhas* linhas) = 0;
    virtual bool CarregaDados(const REG_PARAMETROS_BASE* parametros) = 0;
    // Called before CarregaDados, once the layout is known.
    virtual std::unique_ptr<REG_LEITURA_BASE> CriaTipoLeitura() = 0;

    bool GravarArquivo(const CCFLinhas& linhas);

    // Each appends one field's piece to the line, by the field's format and the layout's mode.
    void AppendValor(std::string& linha, CURRENCY valor, const CCFDadosExportacaoCampo& campo) const;
    void AppendInteiro(std::string& linha, int64_t valor, const CCFDadosExportacaoCampo& campo) const;
    void AppendTexto(std::string& linha, std::string_view texto, const CCFDadosExportacaoCampo& campo) const;
    void AppendChar(std::string& linha, char caractere, const CCFDadosExportacaoCampo& campo) const;
    void AppendDataHora(std::string& linha, uint32_t dataOuHora, const CCFDadosExportacaoCampo& campo) const;

    bool EhDelimitado() const { return m_pExportacao->GetSeparador() != 0; }
    // Nothing in fixed-width mode.
    std::string_view Separador() const;

    const CCFDadosExportacao* m_pExportacao = nullptr;
    std::unique_ptr<REG_LEITURA_BASE> m_pTipoLeitura;

private:
    int Largura(const CCFDadosExportacaoCampo& campo) const;

    std::string m_nomeArquivo;
};
