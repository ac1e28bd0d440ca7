#pragma once

#include <functional>

#include "base/dates/CFDataEx.h"
#include "data/access/CFBaseParaRotinas.h"
#include "xml/CFGeradorXML.h"

class CCFDadosFilial;
class CCFDadosProdutoServico;

// What the documents for the tax office and their receipts have in common. An operation that gives false has left its
// reason, where it has one, in the connection's last error. A path is empty, and its operation fails, when its folder
// is not registered or a serial number or branch code could lead out of it.
class CCFGeradorXMLFisco : public CCFGeradorXML, public CCFBaseParaRotinas {
protected:
    // "<prefixo>_<origem>_<CRZ or month>.xml" in the folder.
    static std::string PathDaReducao(std::string_view pasta, const char* prefixo, std::string_view serie, uint32_t crz);
    static std::string PathDoMes(std::string_view pasta, const char* prefixo, std::string_view filial, CCFDataEx mes);

    // Starts the document and writes the establishment and the program into its "Mensagem", which it returns. Null when
    // the branch's credential cannot be read.
    TiXmlElement* IniciaMensagem(const char* raiz, const char* versao, const CCFDadosFilial& filial,
                                 std::string_view inscricaoEstadual);
    // The children that a product has in both documents.
    bool AdicionaProduto(const CCFDadosProdutoServico& produto, std::string_view descricao, CURRENCY quantidade,
                         uint32_t data, TiXmlElement* elemento);
    static void AdicionaTextoLimpo(const char* nome, std::string_view texto, TiXmlElement* pai);
    // Two decimals, cut, with a comma and no sign.
    static void AdicionaValor(const char* nome, CURRENCY valor, TiXmlElement* pai);

    bool GravaDocumento(const std::string& path);
    bool Assina(uint32_t filial, const std::string& origem, const std::string& destino);
    // False for an empty file too.
    static bool LeBytes(const std::string& path, std::vector<uint8_t>* bytes);
    static bool MoveArquivo(const std::string& origem, const std::string& destino);

    // Whether a read was served. A replica's refusal is not.
    bool Leu(HRESULT hr);
    // Runs a file operation; a failure becomes the last error.
    bool Tenta(const std::function<void()>& operacao);
    bool Falhou(HRESULT hr);
    // Before each item of a step, and so before the file is written: false, with TrabalhoCancelado as the last error,
    // once whoever waits for the connection's work asks it to stop.
    bool Prossegue(std::string_view etapa, uint64_t feitos, uint64_t total);
};
