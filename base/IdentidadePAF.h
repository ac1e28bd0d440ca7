#pragma once

#include <string>
#include <vector>

// How the program and its developer identify themselves in fiscal files, in reports and to the printer.

// The registry key of the developer's data and the certification report's number. Its values are named as in the
// functions below ("CNPJ", "RazaoSocial", ..., "NumeroLaudo"). Their defaults are fictitious.
std::string GetChaveIdentidadePAF();

std::string GetCNPJDesenvolvedora();
std::string GetInscricaoEstadualDesenvolvedora();
std::string GetInscricaoMunicipalDesenvolvedora();
std::string GetRazaoSocialDesenvolvedora();
std::string GetEnderecoDesenvolvedora();
std::string GetBairroDesenvolvedora();
std::string GetCEPDesenvolvedora();
std::string GetCidadeDesenvolvedora();
std::string GetUFDesenvolvedora();
std::string GetTelefoneDesenvolvedora();
std::string GetTelefone2Desenvolvedora();
std::string GetEmailDesenvolvedora();
std::string GetSiteDesenvolvedora();
std::string GetContatoDesenvolvedora();
std::string GetNumeroLaudoPAF();

std::string GetNomeComercialPAF();
std::string GetVersaoPAF();
std::string GetExecutavelPrincipalPAF();
std::string GetNomeArquivoIdentificacaoPAF();

// Name, version and web address, as the fiscal printer prints them at the foot of its documents.
std::string GetIdentificacaoAplicativo();

// The version of the PAF-ECF requirements that the program follows.
std::string GetVersaoERPAFECF();

// The files whose MD5 the program publishes, by the names under which they are listed. platform::ModuleFileName gives
// the name on disk.
std::vector<std::string> GetListaArquivosAutenticadosPAF();
