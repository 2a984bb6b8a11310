# file 16955 of ZPHServer
 session 21468
window socket thread audit debug counter server client counter thread interval table metric 75541
response interval report error token level service warning metric rollback token record service 81404
cache queue thread table index 6590
commit channel response socket 13671
counter level update token field level record audit update interval user buffer 71729
schema config audit error role field gauge role session host request 3422
interval batch role service warning commit config