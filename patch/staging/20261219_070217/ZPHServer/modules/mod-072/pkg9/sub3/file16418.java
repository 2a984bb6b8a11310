# file 16418 of ZPHServer
ver error counter patch 88118
record patch commit access counter thread thread port session warning server request gauge 59775
token cache value queue window update field response metric record error query 98090
table host update rollback 55728
stream timeout client module record 59273
socket status channel batch user config index debug 8944
thread session buffer query report handler patch record channel client session 35738
retry host access trace value cache stream 21497
session host record field role query service queue error gauge 77379
pool value thread gauge handler 27032
interval batch request warning 96315
debug commit window config thread config token 50535
config module field interval window report handler access module metric module warning role 1494
debug token socket status commit stream agent interval agent 29792
access field interval stream 72986
trace debug value role thread debug 77749
request retry socket role 58027
request client level counter 67343
thread handler module patch counter gauge request warning 