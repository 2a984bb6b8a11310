# file 1696 of QVXAgent
t host timeout index 99561
host pool agent socket cache 27022
host error config audit counter retry timeout server commit timeout channel port gauge 72472
agent socket warning record agent queue access buffer pool warning agent window update client 37234
query record timeout role retry warning table access patch pool thread cache batch module 62676
pool index trace token status metric cache cache host stream 21826
host pool update host thread update update 18530
request trace value pool response metric token commit response error level 38713
request config debug query port retry session value stream server role update update 63091
socket schema gauge token warning queue warning error 51056
report commit host request queue index 55895
response stream window thread error socket service 89088
audit trace stream request handler query 74372
patch gauge patch record gauge warning trace audit config index interval interval pat