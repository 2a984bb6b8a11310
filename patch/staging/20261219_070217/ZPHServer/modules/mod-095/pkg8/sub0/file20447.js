# file 20447 of ZPHServer
nfig pool counter record 67889
session commit client socket counter commit patch value 85558
stream module token gauge service 96445
batch value thread buffer table index stream session audit timeout pool 59123
schema role session client counter access table rollback host module schema cache stream warning 66819
batch window index service agent retry timeout access request role 97509
config update access trace client request 29739
batch metric patch table interval counter request window request update report port interval 62413
value index status w