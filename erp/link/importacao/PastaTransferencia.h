#pragma once

#include <map>
#include <string>

#include "data/files/CFControleArqReplicacao.h"
#include "data/records/CFDadosErro.h"

// The work folder of an import, and the way of the tables there and back. The caller holds the tables' locks.
// `tabelas` are bits of FlagCadastro.
//
// The live files change only in CopiarTransferenciaParaCF. That first lists the finished files, and from then on the
// import counts as done: if it is cut short, the next Esvaziar moves the rest, but for the tables that changed since.
class CPastaTransferencia {
public:
    HRESULT Inicializa(const CCFDadosInicializa& dados);

    // Removes the folder with its tables, after finishing an interrupted import.
    HRESULT Esvaziar() const;
    HRESULT CopiarCFparaTransferencia(uint32_t tabelas, CCFDadosErro* erro) const;
    HRESULT GerarArquivosCompactados(uint32_t tabelas) const;
    HRESULT CopiarTransferenciaParaCF() const;

private:
    std::string GetPasta() const;
    std::string GetMarcador() const;
    HRESULT MontaConjuntos(std::map<std::string, std::string>& conjuntos) const;
    HRESULT MoveListados() const;

    CCFControleArqReplicacao m_replicacao;
    std::string m_empresa;
};
