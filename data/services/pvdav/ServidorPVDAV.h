#pragma once

#include <functional>
#include <span>

#include "data/records/RegistrosComuns.h"
#include "data/records/maparesumo/ImpressaoMapaResumo.h"
#include "data/records/pvdav/CFDadosPVDAV.h"
#include "data/records/pvdav/CFDadosPVDAVRelacaoCupom.h"
#include "data/records/pvdav/CFDadosPVDAV_QuantPreBaixada.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/services/ServidorDocumentos.h"

struct CCFArqBufferPVDAV;
struct REG_CF_PVDAV;
struct REG_DFCF_IMPRESSAO_DAV_V09;

// Pre-sales, DAVs and DAV-OS, in the files of the month of their first write. They exist on the server only. A
// pre-sale reserves its products in the stock, whose lock is always taken after this service's.
class CServidorPVDAV : public CServidorDocumentos {
public:
    // Key 0 stores a new document and numbers it. A document that can no longer be changed is no failure: nothing is
    // written, and *retorno is Msg::PVDAVNaoPodeSerAlterado. The document and its reservation are stored together or
    // not at all, also when the process ends between them.
    HRESULT Grava(uint64_t chaveEntrada, const _REG_CF_PVDAVPS& documento, uint64_t* chaveSaida, uint32_t* retorno);

    // Takes the document for a sale; only one terminal gets it. It is given whole, in its state before that.
    HRESULT AdquirePVDAV(uint64_t chave, _REG_CF_PVDAVPS* documento);
    // Sets the SituacaoPVDAV bits of `alteracao`, or clears them when `valor` is 0.
    HRESULT AlteraSituacao(uint64_t chave, uint8_t alteracao, uint8_t valor);
    HRESULT RelacionaCupom(const _REG_CF_PVDAV_RELACAO_CUPOMPS& relacao);

    // `tipoLeitura` is LeituraPVDAV bits. A key of no stored month leaves its document empty.
    HRESULT BuscaPonteiros(const _REG_CF_FILTRO_PVDAVPS& filtro, _REG_CF_LISTA_CHAVE_COMPOSTAPS* lista);
    HRESULT LePonteiros(std::span<const uint64_t> chaves, std::span<_REG_CF_PVDAVPS> documentos, uint16_t tipoLeitura);
    HRESULT BuscaPVDAV(const _REG_CF_FILTRO_PVDAVPS& filtro, _REG_CF_LISTA_PVDAVPS* lista, uint16_t tipoLeitura);
    // The number of that DAV-OS, then that of the one it replaced, and so on. A chain that loops ends where it does.
    HRESULT BuscaListaDAVsSubstituidos(uint64_t chave, _REG_CF_LISTA_NUMEROS_SEQUENCIAIS* lista);
    HRESULT BuscaQuantidadesPreBaixadas(const _REG_CF_FILTRO_PVDAVPS& filtro,
                                        _REG_CF_LISTA_QUANT_PREBAIXADA_PVPS* lista);

    // Has the ERP print the document as a PDF file, whose name on this machine it answers, and marks it as printed. A
    // document that has been taken for a sale, or has ended otherwise, is refused before anything is sent.
    HRESULT ImprimeDAV(uint64_t chave, _REG_CF_RETORNO_IMPRESSAOPS* retorno);

    HRESULT FuncaoGenerica(uint32_t, const _REG_CF_FUNCAO_GENERICAPS&, _REG_CF_FUNCAO_GENERICAPS*) { return E_FAIL; }

private:
    class Impressao;

    HRESULT CarregaDadosImpressao(Impressao& impressao, const CCFDadosPVDAV& documento);
    HRESULT CarregaOrdemServico(Impressao& impressao, const CCFDadosPVDAVInfoOS& info);
    using Visita = std::function<HRESULT(uint64_t chave, const REG_CF_PVDAV&, CCFArqBufferPVDAV&)>;
    using Alteracao = std::function<HRESULT(REG_CF_PVDAV&, CCFArqBufferPVDAV&)>;

    // Sets or clears the bits of the mask in the stored state, refusing a result that is no state.
    static HRESULT MudaSituacao(REG_CF_PVDAV& reg, uint8_t mascara, bool ligar);
    // Numbers a document that has no number, and keeps the counter from falling behind one that has.
    HRESULT AtualizaSequencia(REG_CF_PVDAV& reg);
    // A whole operation that changes a header in place.
    HRESULT AlteraDocumento(uint64_t chave, std::string_view origem, const Alteracao& altera);
    // Visits the documents that pass, by month and position, with their month open.
    HRESULT PercorreDocumentos(const _REG_CF_FILTRO_PVDAVPS& filtro, const Visita& visita);
    static HRESULT LeDocumento(uint64_t chave, const REG_CF_PVDAV& reg, _REG_CF_PVDAVPS* documento,
                               uint16_t tipoLeitura, CCFArqBufferPVDAV& tabela);
};
