#pragma once

#include <string>
#include <vector>

#include "base/ZQInicializador.h"
#include "data/files/CFArqMarca.h"
#include "data/files/records/RegAtalho.h"

class CCFArquivos;
struct _REG_CF_INF_VERSAOPS;
struct REG_CF_VERSAO;
struct FamiliaConversao;
struct PassoConversao;
class CCFConversaoBase;

// Tells whether the files of a company, or of the terminal's replica, are in this build's layouts, and converts them.
// One object serves one request; the locks of a conversion are held until it is destroyed.
class CCFConversaoFacade : public CZQInicializador {
public:
    ~CCFConversaoFacade() override;

    void SetLocal(bool local) { m_local = local; }
    // The shortcuts of a new installation, which the first master step writes.
    void SetAtalhosPadrao(std::vector<REG_CF_ATALHO> atalhos) { m_atalhosPadrao = std::move(atalhos); }

    // Older files, or finished work of a conversion that is still to be copied back, set ucNecessitaConversao; newer
    // files fail with Msg::VersaoIncompativel. When only the version of the whole differs, it is brought up to date,
    // under CF_MARCA_MESTRE.
    [[nodiscard]] HRESULT LeVersao(_REG_CF_INF_VERSAOPS& informacao);

    // Converts every family under the locks of all the table groups, first completing what an interrupted run left.
    // A failure leaves each family at its last completed step, and the check still asks for a conversion. A folder
    // without its master file fails with Msg::ArquivoNaoEncontrado before any file changes.
    [[nodiscard]] HRESULT FazConversao();

private:
    HRESULT OnInicializa() override { return S_OK; }
    HRESULT OnFinaliza() override { return S_OK; }

    std::string GetArquivoPendente(const CCFArquivos& nomes) const;
    HRESULT MarcaArquivos();
    std::vector<GrupoMarca> MontaGruposMarca() const;
    HRESULT ConcluiTrabalhoAnterior(CCFConversaoBase& conversao) const;
    HRESULT ExecutaConversoes(const REG_CF_VERSAO& versao);
    HRESULT ExecutaFamilia(CCFConversaoBase& conversao, const FamiliaConversao& familia, uint16_t armazenada) const;
    HRESULT GravaVersaoECF() const;
    HRESULT LimpaDependencias() const;
    HRESULT CompactaArquivosReplicacao() const;

    bool m_local = false;
    std::vector<REG_CF_ATALHO> m_atalhosPadrao;
    std::vector<CCFArqMarca> m_marcas;
};

// Copies back the finished work of a marked folder, completes its step and removes the mark.
[[nodiscard]] HRESULT ConcluiPasso(CCFConversaoBase& conversao, uint16_t familia, const PassoConversao* passo);
