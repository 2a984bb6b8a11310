# file 544 of QVXAgent
 30441
handler debug gauge batch agent audit module role user counter 26609
client patch response warning 15262
queue queue thread session 42516
gauge status token record queue host server update service response 17208
retry agent channel table query debug batch 30982
error status schema port patch user ac