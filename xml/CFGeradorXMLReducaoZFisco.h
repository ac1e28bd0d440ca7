#pragma once

#include <map>
#include <optional>

#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "xml/CFGeradorXMLFisco.h"

class CCFAcesso;

// The document that tells the tax office of one Z reduction: the day's counters and totals, and what was sold under
// each totaliser. The folder that holds its file tells its state. The till generates it; the server signs and sends it.
// The reductions that a printer made, as the tax office must receive them, every one from the first: `primeiro` is its
// first reduction, the first that its COO log shows up to the day of its first summary (a printer enrolled with
// reductions behind it starts there), or without one its first summary; `ultimo` the later of its last summary and
// the CRZ of the last entry that its log holds, so that a summary missing at either end is a reduction still to go.
// Both 0 when the printer made none that the server knows.
struct ReducoesDoECF {
    uint32_t primeiro = 0;
    uint32_t ultimo = 0;
};
HRESULT LeReducoesDoECF(CCFAcesso& dados, const CCFDadosEmissorECF& emissor, ReducoesDoECF* reducoes);

class CCFGeradorXMLReducaoZFisco : public CCFGeradorXMLFisco {
public:
    enum class SituacaoXML : uint32_t { Gerado = 1, Assinado = 2, Enviado = 3 };

    static constexpr const char* VERSAO_XML_REDUCAOZ = "1.0";

    // True, as at first, keeps the files with the till's electronic files; false, in the company's data folder.
    void SetUsarDiretorioLocal(bool local) { m_diretorioLocal = local; }

    // Also reads the reduction's branch and printer.
    bool SetDadosMapaResumo(const CCFDadosMapaResumo& reducao);
    // A reduction whose summary the server lacks, known by its printer and CRZ and the day of the reduction before it,
    // 0 when unknown, which its file cannot precede: its file can be told and sent, and none can be generated.
    void SetReducaoSemMapa(const CCFDadosEmissorECF& emissor, uint32_t crz, uint32_t diaAnterior);
    bool CarregaRegistrosAuxiliares();

    bool GeraArquivoReducaoZ();
    // Signs a generated file into the folder of the signed ones, and removes it: this reduction's, or one by its name.
    bool AssinaArquivo();
    bool AssinaArquivo(std::string_view nome);
    // Signs a reduction's file that was generated and not signed yet, in the server's folder or else in the till's,
    // into the signed ones of this generator's folder, and removes it: whether it was signed, or nothing when no such
    // file lies.
    std::optional<bool> AssinaArquivoGerado(uint32_t filial, std::string_view numeroSerie, uint32_t crz);
    bool VerificaArquivoExiste(SituacaoXML situacao);
    // The path that was last generated, signed or looked for.
    std::string GetNomeUltimoArquivo() const { return m_ultimoArquivo; }

    // On the signed file of any reduction.
    bool ValidaArquivoParaEnvio(std::string_view numeroSerie, uint32_t crz) const;
    bool LeBytesArquivo(std::string_view numeroSerie, uint32_t crz, std::vector<uint8_t>* bytes) const;
    bool SetArquivoEnviado(std::string_view numeroSerie, uint32_t crz) const;
    // Whether the file at `path` is the document of the reduction that SetDadosMapaResumo gave: of its printer, with
    // its day, CRZ, COO, CRO, gross and grand total; of one without a summary, of its printer and CRZ, on a day not
    // before the reduction before it. A file of the round before 9999 bears its name and holds another day and grand
    // total; a damaged one is no reduction's. Reads the file into this generator's document.
    bool EhArquivoDaReducao(const std::string& path);
    // The tax office names a reduction's file and its receipt by the printer and the CRZ alone, so that a reduction of
    // the round after 9999 bears the name of one of the round before. Before the reduction given goes, the files by its name that are of another are moved aside, each kept under its name in "Anteriores/<n>/"
    // beside it, the first number that none of them holds: the one that went, with its receipt at `pathRecibo`; a
    // signed one that is not this reduction's, which a move that failed after it went left behind, with the receipt
    // too; and one generated on the server or the till that is not this reduction's. Never replaced, nor sent for the
    // new one. False, with the cause as the last error, when they could not be moved.
    bool GuardaDaVoltaAnterior(const std::string& pathRecibo);

    // False for a name that is not "REDUCAO_Z_<serial>_<nnnn>.xml". Folders before it are skipped.
    static bool GetDadosOrigemArquivo(std::string_view path, std::string* numeroSerie, uint32_t* crz);

    // Empty for any other state.
    static std::string GetPastaSituacao(SituacaoXML situacao);
    std::string GetDiretorioSituacao(SituacaoXML situacao) const;
    std::string GetPathArquivo(SituacaoXML situacao) const;
    std::string GetPathArquivo(std::string_view numeroSerie, uint32_t crz, SituacaoXML situacao) const;
    // The same in a company's data folder, where the server keeps them, without a generator: where the screens say
    // that a reduction's file lies.
    static std::string GetPathArquivoServidor(std::string_view empresa, std::string_view numeroSerie, uint32_t crz,
                                              SituacaoXML situacao);
    static std::string GetDiretorioSituacaoServidor(std::string_view empresa, SituacaoXML situacao);

    // 'T', 'I', 'N' or 'F'; 0 for a totaliser that holds no goods.
    static char GetSituacaoTributariaRDZ(uint8_t tipoTotalizador);
    static std::string GetIE(std::string_view inscricaoEstadual);
    static std::string GetCodigoTotalizador(const CCFDadosMapaResumoTotalizador& totalizador);

private:
    struct REG_KEY_TOTALIZADOR {
        CURRENCY vAliquota;
        char cSituacao;

        auto operator<=>(const REG_KEY_TOTALIZADOR&) const = default;
    };
    // For each totaliser, the quantity sold of each product.
    using Vendas = std::map<REG_KEY_TOTALIZADOR, std::map<uint32_t, CURRENCY>>;

    std::string GetDiretorio() const;
    static std::string GetDiretorio(std::string_view empresa, bool local);
    void AdicionaImpressora(TiXmlElement* ecf) const;
    // The day and counters that tell one reduction from another of the same CRZ, in the document's order.
    void AdicionaContadores(TiXmlElement* dados) const;
    bool CarregaQuantidades(Vendas& icms, Vendas& issqn);
    bool AdicionaTotalizadores(TiXmlElement* pai);
    bool AdicionaTotalizador(const CCFDadosMapaResumoTotalizador& totalizador, const Vendas& vendas, TiXmlElement* pai);
    bool AssinaERemove(uint32_t filial, const std::string& origem, const std::string& destino);

    CCFDadosMapaResumo m_reducao;
    CCFDadosFilial m_filial;
    CCFDadosEmissorECF m_emissor;
    std::optional<uint32_t> m_diaAnteriorSemMapa;  // set while the reduction has no summary
    std::string m_ultimoArquivo;
    bool m_diretorioLocal = true;
};
