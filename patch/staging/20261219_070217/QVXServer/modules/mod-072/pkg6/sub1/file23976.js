# file 23976 of QVXServer
lue patch index 1027
port index field gauge debug interval config handler token trace module 48340
stream thread request queue level metric buffer interval buffer window patch stream 70183
metric gauge socket token agent index retry response pool socket response value 97045
counter agent channel buffer index agent patch 787
token report interval level server record stream token audit stream debug metric 70953
buffer record role level timeout audit status 95322
status token error patch response 21218
interval rollback record warning interval socket request commit 76583
buffer modu